import "./ui/fonts";
import "./ui/styles.css";
import { i18n, loadPhoneTexts, loadStartTexts } from "./i18n";
import "./app/features";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./app/App";
import { runBoot, runStartupTasks } from "./app/boot";
import { cn } from "./ui/cn";

async function start() {
  // A development-only way to look at the shell in an ordinary browser.
  if (import.meta.env.DEV && new URLSearchParams(window.location.search).has("apercu")) {
    const { installPreviewHost } = await import("./app/previewHost");
    installPreviewHost();
  }
  runStartupTasks();
  // The boot's round trips run while the texts load and the loading screen draws.
  const boot = runBoot();
  // Its failure is shown by the app, which takes it over at the first render.
  boot.catch(() => {});
  // The class merger builds its tables while the boot waits on the host, not in the first render.
  cn();
  // The screens' texts before the first screen, fetched while the boot waits on the host (those
  // of the loading and boot-error screens are part of this script); another language's table
  // that cannot be loaded leaves the French texts.
  await loadStartTexts(i18n.language).catch((error: unknown) => console.error("[i18n] texts:", error));
  const root = document.getElementById("root");
  if (!root) throw new Error("no #root element");
  createRoot(root).render(
    <StrictMode>
      <App boot={boot} />
    </StrictMode>,
  );
  setTimeout(() => void loadPhoneTexts().catch(() => {}), 3000);
}

void start();
