import { create } from "zustand";

// Boot state shared with the first-run wizard, which ends it by marking itself completed.
interface AppState {
  ready: boolean;
  wizardCompleted: boolean;
  setReady: (ready: boolean) => void;
  setWizardCompleted: (completed: boolean) => void;
}

export const useAppStore = create<AppState>((set) => ({
  ready: false,
  wizardCompleted: false,
  setReady: (ready) => set({ ready }),
  setWizardCompleted: (wizardCompleted) => set({ wizardCompleted }),
}));
