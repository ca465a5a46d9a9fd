import type { ReactNode } from "react";
import { cn } from "../ui/cn";

export interface FilterChipProps {
  active: boolean;
  onClick: () => void;
  swatchColor?: string;
  children: ReactNode;
  testId?: string;
}

/** A pill that filters a list, with an optional colour dot before its text. */
export function FilterChip({ active, onClick, swatchColor, children, testId }: FilterChipProps) {
  return (
    <button
      type="button"
      aria-pressed={active}
      onClick={onClick}
      data-testid={testId}
      className={cn(
        "inline-flex cursor-pointer items-center gap-2 rounded-full border-2 px-3 py-1 text-sm font-semibold transition focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
        active ? "border-primary bg-primary text-primary-foreground" : "border-border bg-card text-foreground hover:border-primary",
      )}
    >
      {swatchColor && <span aria-hidden="true" className="size-2.5 rounded-full" style={{ backgroundColor: swatchColor }} />}
      {children}
    </button>
  );
}
