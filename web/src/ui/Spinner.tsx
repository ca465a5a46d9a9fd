import { LoaderCircle } from "lucide-react";
import type { HTMLAttributes } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "./cn";

const SIZES = { sm: "size-4", md: "size-5", lg: "size-6" } as const;

export interface SpinnerProps extends HTMLAttributes<HTMLSpanElement> {
  size?: keyof typeof SIZES;
  /** Hidden label for assistive technology; "chargement" in the interface's language by default. */
  label?: string;
  /**
   * Turns the arc inside its drawing rather than the whole picture: the page paints it, with no
   * layer of its own. A busy button in a dialog spins so: a spinning layer there held the
   * window's frames while the page behind it changed.
   */
  inDrawing?: boolean;
}

export function Spinner({ size = "md", label, inDrawing = false, className, ...props }: SpinnerProps) {
  const { t } = useTranslation();
  return (
    <span role="status" className={cn("inline-flex items-center justify-center", className)} {...props}>
      <LoaderCircle aria-hidden="true" className={cn(inDrawing ? "spin-in-drawing" : "animate-spin", SIZES[size])} />
      <span className="sr-only">{label ?? t("common.spinner")}</span>
    </span>
  );
}
