import { invoke } from "./bridge";

/** Shown when the host cannot say where the data lives (or is absent). */
export const DEFAULT_DATA_FOLDER = "~/.local/share/fr.grelune";

/** The application's data folder, for the boot-error screen; never fails. */
export async function resolveDataFolder(): Promise<string> {
  try {
    const path = await invoke<string>("plugin:path|resolve_directory", { directory: "AppLocalData" });
    return path || DEFAULT_DATA_FOLDER;
  } catch {
    return DEFAULT_DATA_FOLDER;
  }
}
