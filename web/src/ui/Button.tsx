import { Slot } from "@radix-ui/react-slot";
import type { ButtonHTMLAttributes, ReactNode, Ref } from "react";
import { cn } from "./cn";
import { Spinner } from "./Spinner";

const VARIANTS = {
  primary: "bg-accent text-accent-foreground shadow-soft hover:brightness-105",
  secondary: "border-2 border-primary bg-transparent text-primary hover:bg-primary/5",
  ghost: "bg-transparent text-primary hover:bg-muted",
} as const;

const SIZES = {
  sm: "h-10 px-4 text-sm",
  md: "h-12 px-5 text-base",
  lg: "h-14 px-6 text-lg",
} as const;

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: keyof typeof VARIANTS;
  size?: keyof typeof SIZES;
  loading?: boolean;
  icon?: ReactNode;
  /** Renders the given child element with the button's classes instead of a button. */
  asChild?: boolean;
  ref?: Ref<HTMLButtonElement>;
}

export function Button({
  variant = "primary",
  size = "md",
  loading = false,
  icon,
  asChild = false,
  disabled,
  className,
  children,
  type,
  ...props
}: ButtonProps) {
  const classes = cn(
    "inline-flex cursor-pointer select-none items-center justify-center gap-2 rounded-button font-semibold transition",
    "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2",
    "active:scale-[0.98] disabled:pointer-events-none disabled:opacity-60",
    VARIANTS[variant],
    SIZES[size],
    className,
  );
  if (asChild) {
    return (
      <Slot className={classes} {...props}>
        {children}
      </Slot>
    );
  }
  return (
    <button
      type={type ?? "button"}
      className={classes}
      disabled={disabled || loading}
      aria-busy={loading || undefined}
      {...props}
    >
      {loading ? <Spinner size="sm" inDrawing /> : icon}
      {children}
    </button>
  );
}

/** The main call to action of a screen. */
export function BigButton({ className, ...props }: Omit<ButtonProps, "size">) {
  return <Button size="lg" className={cn("h-16 px-8 shadow-lift", className)} {...props} />;
}
