import { lazy, Suspense, useState, type ReactNode } from "react";

export interface ConfirmDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  description?: ReactNode;
  confirmLabel?: ReactNode;
  cancelLabel?: ReactNode;
  tone?: "default" | "danger";
  /** Closing after a confirmation is the caller's decision. */
  onConfirm: () => void | Promise<void>;
  onCancel?: () => void;
  loading?: boolean;
  /** Dims the page without blurring it: for a question left open while the page behind changes. */
  plainOverlay?: boolean;
}

// The dialog layer is fetched at the first opening: screens that only may ask keep it out of
// their own code.
const Contenu = lazy(() => import("./ConfirmDialogContenu").then((m) => ({ default: m.ConfirmDialogContenu })));

export function ConfirmDialog(props: ConfirmDialogProps) {
  // Mounted from the first opening on, so that it closes with its own transition.
  const [ouvertUneFois, setOuvertUneFois] = useState(props.open);
  if (props.open && !ouvertUneFois) setOuvertUneFois(true);
  if (!ouvertUneFois) return null;
  return (
    <Suspense fallback={null}>
      <Contenu {...props} />
    </Suspense>
  );
}
