import * as Dialog from "@radix-ui/react-dialog";
import { X } from "lucide-react";
import { useRef, type HTMLAttributes, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { cn } from "./cn";

const SIZES = { sm: "max-w-[28rem]", md: "max-w-[36rem]", lg: "max-w-[48rem]" } as const;

export interface ModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  size?: keyof typeof SIZES;
  /** Label of the round close button; "fermer" in the current language by default. */
  closeLabel?: string;
  /**
   * Dims the page behind without blurring it: for a dialog that keeps changing for a long while
   * (a progress bar), since every change of it blurs the whole page again.
   */
  plainOverlay?: boolean;
  className?: string;
  children: ReactNode;
}

/** A dialog whose open flag belongs to the caller; the overlay, Escape and × close it. */
export function Modal({ open, onOpenChange, size = "md", closeLabel, plainOverlay = false, className, children }: ModalProps) {
  const { t } = useTranslation();
  // Without a trigger of its own, the dialog would leave the focus on the page's body when it
  // closes: it goes back to what had it when the dialog opened.
  const retour = useRef<HTMLElement | null>(null);
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay
          className={cn(
            "fixed inset-0 z-50",
            plainOverlay ? "bg-foreground/50" : "bg-foreground/40 backdrop-blur-sm",
            "data-[state=open]:animate-fade-in data-[state=closed]:animate-fade-out",
          )}
        />
        <Dialog.Content
          onOpenAutoFocus={() => {
            retour.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
          }}
          onCloseAutoFocus={(event) => {
            const element = retour.current;
            retour.current = null;
            if (!element?.isConnected) return;
            event.preventDefault();
            element.focus();
          }}
          className={cn(
            "fixed top-1/2 left-1/2 z-50 flex max-h-[90vh] w-[calc(100%-2rem)] -translate-x-1/2 -translate-y-1/2 flex-col",
            "rounded-block bg-popover p-6 text-popover-foreground shadow-lift focus:outline-none",
            "data-[state=open]:animate-zoom-in data-[state=closed]:animate-zoom-out",
            SIZES[size],
            className,
          )}
        >
          {children}
          <Dialog.Close
            className={cn(
              "absolute top-4 right-4 inline-flex size-9 cursor-pointer items-center justify-center rounded-full",
              "text-muted-foreground transition hover:bg-muted hover:text-foreground",
              "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
            )}
            aria-label={closeLabel ?? t("common.modal.close")}
          >
            <X aria-hidden="true" className="size-5" />
          </Dialog.Close>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}

export function ModalHeader({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("mb-4 flex shrink-0 flex-col gap-1.5 pr-10", className)} {...props} />;
}

export function ModalTitle({ className, ...props }: HTMLAttributes<HTMLHeadingElement>) {
  return <Dialog.Title className={cn("text-2xl font-bold text-foreground", className)} {...props} />;
}

export function ModalDescription({ className, ...props }: HTMLAttributes<HTMLParagraphElement>) {
  return <Dialog.Description className={cn("text-sm text-muted-foreground", className)} {...props} />;
}

/** The scrolling middle: only the body scrolls when the content is taller than the dialog. */
export function ModalBody({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("-mx-6 min-h-0 flex-1 overflow-y-auto px-6", className)} {...props} />;
}

export function ModalContent({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn("flex flex-col gap-3", className)} {...props} />;
}

export function ModalFooter({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return (
    <div
      className={cn("mt-6 flex shrink-0 flex-wrap items-center justify-end gap-3 border-t border-border pt-4", className)}
      {...props}
    />
  );
}
