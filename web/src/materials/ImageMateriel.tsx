import { useEffect, useState } from "react";
import { resolvePhotoSrc } from "../data/photos";
import { ThemeAvatar } from "./ThemeAvatar";
import type { Materiel } from "./types";
import { cn } from "../ui/cn";

/** The displayable address of a stored picture; null while it resolves or when there is none. */
export function usePhotoSrc(ref: string | null | undefined): string | null {
  const [src, setSrc] = useState<string | null>(null);
  useEffect(() => {
    let actif = true;
    setSrc(null);
    resolvePhotoSrc(ref).then(
      (url) => {
        if (actif) setSrc(url);
      },
      (erreur: unknown) => console.warn("[materiel] photo introuvable :", erreur),
    );
    return () => {
      actif = false;
    };
  }, [ref]);
  return src;
}

/** A material's photo cropped to a square, or the avatar of its first theme while it has none. */
export function ImageMateriel({ materiel, size, className }: { materiel: Materiel; size?: number; className?: string }) {
  const src = usePhotoSrc(materiel.photo_path);
  if (!src) return <ThemeAvatar themeId={materiel.themes[0]} size={size} rounded="md" className={className} />;
  return (
    <img
      src={src}
      alt=""
      loading="lazy"
      className={cn("shrink-0 rounded-md object-cover", !size && "aspect-square w-full", className)}
      style={size ? { width: size, height: size } : undefined}
    />
  );
}
