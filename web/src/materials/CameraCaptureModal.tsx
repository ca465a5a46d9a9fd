import { Camera } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "../i18n";
import { Button } from "../ui/Button";
import { Modal, ModalFooter, ModalHeader, ModalTitle } from "../ui/Modal";

export interface CameraCaptureModalProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onCapture: (picture: File) => void;
}

function arreter(stream: MediaStream | null) {
  stream?.getTracks().forEach((track) => track.stop());
}

// The computer's camera, live, and one press to keep the current frame as a JPEG file. The stream
// lives only while the dialog is open.
export function CameraCaptureModal({ open, onOpenChange, onCapture }: CameraCaptureModalProps) {
  const { t } = useTranslation();
  const video = useRef<HTMLVideoElement>(null);
  const stream = useRef<MediaStream | null>(null);
  const [pret, setPret] = useState(false);
  const [erreur, setErreur] = useState(false);

  useEffect(() => {
    if (!open) return;
    let ferme = false;
    let el: HTMLVideoElement | null = null;
    setPret(false);
    setErreur(false);
    (async () => {
      try {
        const flux = await navigator.mediaDevices.getUserMedia({ video: { facingMode: "environment" }, audio: false });
        if (ferme) {
          arreter(flux);
          return;
        }
        stream.current = flux;
        el = video.current;
        if (el) {
          el.srcObject = flux;
          await el.play();
        }
        if (!ferme) setPret(true);
      } catch (error) {
        console.error("[CameraCaptureModal] getUserMedia failed:", error);
        if (!ferme) setErreur(true);
      }
    })();
    return () => {
      ferme = true;
      arreter(stream.current);
      stream.current = null;
      if (el) el.srcObject = null;
    };
  }, [open]);

  const capturer = () => {
    const el = video.current;
    if (!el) return;
    const canvas = document.createElement("canvas");
    canvas.width = el.videoWidth;
    canvas.height = el.videoHeight;
    canvas.getContext("2d")?.drawImage(el, 0, 0, canvas.width, canvas.height);
    canvas.toBlob(
      (blob) => {
        if (!blob || blob.size === 0) return;
        onCapture(new File([blob], `webcam-${Date.now()}.jpg`, { type: "image/jpeg" }));
        onOpenChange(false);
      },
      "image/jpeg",
      0.9,
    );
  };

  return (
    <Modal open={open} onOpenChange={onOpenChange} size="lg">
      <ModalHeader>
        <ModalTitle>{t("materiel.camera.title")}</ModalTitle>
      </ModalHeader>
      {erreur ? (
        <p role="alert" className="rounded-block bg-destructive/10 p-4 text-sm text-destructive">
          {t("materiel.camera.error.access")}
        </p>
      ) : (
        <div className="aspect-video w-full overflow-hidden rounded-block bg-black">
          <video ref={video} muted playsInline className="size-full object-contain" data-testid="camera-video" />
        </div>
      )}
      <ModalFooter>
        <Button variant="ghost" onClick={() => onOpenChange(false)}>
          {t("materiel.camera.cancel")}
        </Button>
        <Button icon={<Camera aria-hidden="true" className="size-4" />} disabled={!pret} onClick={capturer} data-testid="camera-capture">
          {t("materiel.camera.capture")}
        </Button>
      </ModalFooter>
    </Modal>
  );
}
