import { LoaderCircle } from "lucide-react";
import type { HTMLAttributes } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "./cn";

const SIZES = { sm: "size-4", md: "size-5", lg: "size-6" } as const;

export interface SpinnerProps extends HTMLAttributes<HTMLSpanElement> {
  size?: keyof typeof SIZES;
  /** Hidden label for assistive technology; "chargement" in the interface's language by default. */
  label?: string;
}

export function Spinner({ size = "md", label, className, ...props }: SpinnerProps) {
  const { t } = useTranslation();
  return (
    <span role="status" className={cn("inline-flex items-center justify-center", className)} {...props}>
      <LoaderCircle aria-hidden="true" className={cn("animate-spin", SIZES[size])} />
      <span className="sr-only">{label ?? t("common.spinner")}</span>
    </span>
  );
}
