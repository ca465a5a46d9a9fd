import type { HTMLAttributes } from "react";
import { cn } from "./cn";

/** The bar of a settings form's buttons, kept in view at the bottom while the form scrolls. */
export function ActionBar({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return (
    <div
      className={cn(
        "sticky bottom-0 z-10 -mx-2 flex flex-wrap items-center justify-end gap-3 rounded-block border border-border",
        "bg-card/95 px-4 py-3 shadow-lift backdrop-blur",
        className,
      )}
      {...props}
    />
  );
}
