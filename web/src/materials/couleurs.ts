/** "#RRGGBB" with an alpha as CSS rgba(); any other text is returned unchanged. */
export function hexToRgba(color: string, alpha: number): string {
  const hex = color.replace("#", "");
  if (hex.length !== 6) return color;
  const canal = (i: number) => parseInt(hex.slice(i, i + 2), 16);
  return `rgba(${canal(0)}, ${canal(2)}, ${canal(4)}, ${alpha})`;
}
