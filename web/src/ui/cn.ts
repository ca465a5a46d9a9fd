import { clsx, type ClassValue } from "clsx";
import { twMerge } from "tailwind-merge";

/** Joins class values; of two utilities setting one property, the later wins. */
export function cn(...values: ClassValue[]): string {
  return twMerge(clsx(values));
}
