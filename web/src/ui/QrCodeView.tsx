import QRCode from "qrcode";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

// A QR code drawn as an SVG image. Generation is asynchronous: a result that comes back after
// the value changed or the view went away is dropped.

export interface QrCodeViewProps {
  value: string;
  size?: number;
  errorCorrectionLevel?: "L" | "M" | "Q" | "H";
}

type Etat = { kind: "generating" } | { kind: "ready"; src: string } | { kind: "error"; message: string };

export function QrCodeView({ value, size = 256, errorCorrectionLevel = "M" }: QrCodeViewProps) {
  const { t } = useTranslation();
  const [etat, setEtat] = useState<Etat>({ kind: "generating" });

  useEffect(() => {
    let current = true;
    setEtat({ kind: "generating" });
    QRCode.toString(value, {
      type: "svg",
      errorCorrectionLevel,
      margin: 1,
      width: size,
      color: { dark: "#3d2c1f", light: "#f5e6d3" },
    }).then(
      (svg) => {
        if (current) setEtat({ kind: "ready", src: `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}` });
      },
      (error: unknown) => {
        if (current) setEtat({ kind: "error", message: error instanceof Error ? error.message : String(error) });
      },
    );
    return () => {
      current = false;
    };
  }, [value, size, errorCorrectionLevel]);

  const box = { width: size, height: size };
  if (etat.kind === "ready") {
    return <img src={etat.src} width={size} height={size} alt={t("common.qr-code.ready-label")} data-testid="qr-code" />;
  }
  if (etat.kind === "error") {
    return (
      <div
        role="img"
        aria-label={t("common.qr-code.error-label")}
        style={box}
        className="flex items-center justify-center rounded-block bg-red-50 p-4 text-center text-sm text-red-800"
        data-testid="qr-code-error"
      >
        {t("common.qr-code.unavailable", { error: etat.message })}
      </div>
    );
  }
  return (
    <div
      role="img"
      aria-label={t("common.qr-code.generating-label")}
      style={{ ...box, background: "#e8d5b7" }}
      className="rounded-block"
      data-testid="qr-code-generating"
    />
  );
}
