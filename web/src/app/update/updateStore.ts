import { create } from "zustand";
import type { Update } from "./updateCheck";

// The update found at start-up, kept by the shell until its dialog closes.
interface UpdateState {
  update: Update | null;
  setUpdate: (update: Update | null) => void;
}

export const useUpdateStore = create<UpdateState>((set) => ({
  update: null,
  setUpdate: (update) => set({ update }),
}));
