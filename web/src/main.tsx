import "./ui/fonts";
import "./ui/styles.css";
import { i18n, loadPhoneTexts, loadStartTexts } from "./i18n";
import "./app/features";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App, bootReussi } from "./app/App";
import { runBoot, runStartupTasks, type BootContext } from "./app/boot";
import { cn } from "./ui/cn";
import { getDb } from "./data/db";

/** How long a boot may run before the loading screen is drawn over the page's first frame. */
const BOOT_GRACE_MS = 400;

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
  // The screens' texts before the first screen, fetched while the boot waits on the host (those
  // of the loading and boot-error screens are part of this script); another language's table
  // that cannot be loaded leaves the French texts.
  const texts = loadStartTexts(i18n.language).catch((error: unknown) => console.error("[i18n] texts:", error));
  // The class merger builds its tables while the boot waits on the host, not in the first render;
  // in a task of its own once the database is open, as the page's messages leave at the end of
  // its task: the boot's first round trips are then not held behind it.
  getDb().then(() => setTimeout(() => setTimeout(cn)), () => {});
  await texts;
  // The page's first frame (the mark of the loading screen) stands in for the loading screen a
  // moment: a boot that ends by then opens its screen without the loading screen's render
  // competing with its round trips; a longer one shows the loading screen as before.
  let booted = undefined as BootContext | undefined;
  await Promise.race([
    boot.then(
      (context) => void (booted = context),
      () => {},
    ),
    new Promise((resolve) => setTimeout(resolve, BOOT_GRACE_MS)),
  ]);
  // Ended well by then: the first render is the boot's screen, not a loading screen drawn for
  // one frame; the app still takes the boot over as it would.
  if (booted) bootReussi(booted);
  const root = document.getElementById("root");
  if (!root) throw new Error("no #root element");
  createRoot(root).render(
    <StrictMode>
      <App boot={boot} booted={booted} />
    </StrictMode>,
  );
  setTimeout(() => void loadPhoneTexts().catch(() => {}), 3000);
}

void start();
