import { LoaderCircle } from "lucide-react";
import type { HTMLAttributes } from "react";
import { cn } from "./cn";

const SIZES = { sm: "size-4", md: "size-5", lg: "size-6" } as const;

export interface SpinnerProps extends HTMLAttributes<HTMLSpanElement> {
  size?: keyof typeof SIZES;
  /** Hidden label for assistive technology; the same French word in every language. */
  label?: string;
}

export function Spinner({ size = "md", label = "chargement", className, ...props }: SpinnerProps) {
  return (
    <span role="status" className={cn("inline-flex items-center justify-center", className)} {...props}>
      <LoaderCircle aria-hidden="true" className={cn("animate-spin", SIZES[size])} />
      <span className="sr-only">{label}</span>
    </span>
  );
}
