import { useEffect, useRef, type HTMLAttributes } from "react";
import { cn } from "./cn";

// Room kept between the field being typed in and the top of the bar.
const MARGE_PX = 16;

/** How far the page must scroll up so that `field` clears the bar (0 when it already does). */
export function recouvrementParBarre(field: DOMRect, bar: DOMRect): number {
  if (field.top >= bar.bottom) return 0; // below the bar: the browser scrolls it into view itself
  return Math.max(0, Math.ceil(field.bottom + MARGE_PX - bar.top));
}

function conteneurDefilant(depuis: HTMLElement): HTMLElement | Window {
  for (let el = depuis.parentElement; el; el = el.parentElement) {
    const { overflowY } = getComputedStyle(el);
    if ((overflowY === "auto" || overflowY === "scroll") && el.scrollHeight > el.clientHeight) return el;
  }
  return window;
}

/**
 * The bar of a settings form's buttons, kept in view at the bottom while the form scrolls. A
 * field of the form that gets the focus, or grows while typed in, is scrolled clear of it; the
 * page keeps the bar's height free at its bottom when it scrolls a field into view; and a click
 * on a field seen through the bar, beside its buttons, reaches the field.
 */
export function ActionBar({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const bar = ref.current;
    const form = bar?.parentElement;
    if (!bar || !form) return;
    const degager = (event: Event) => {
      const field = event.target;
      if (!(field instanceof HTMLElement) || bar.contains(field)) return;
      const ecart = recouvrementParBarre(field.getBoundingClientRect(), bar.getBoundingClientRect());
      if (ecart > 0) conteneurDefilant(bar).scrollBy({ top: ecart });
    };
    form.addEventListener("focusin", degager);
    form.addEventListener("input", degager);
    const defilant = conteneurDefilant(bar);
    const page = defilant instanceof HTMLElement ? defilant : document.documentElement;
    const reserver = () => {
      page.style.scrollPaddingBottom = `${Math.ceil(bar.getBoundingClientRect().height) + MARGE_PX}px`;
    };
    reserver();
    const taille = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(reserver);
    taille?.observe(bar);
    return () => {
      form.removeEventListener("focusin", degager);
      form.removeEventListener("input", degager);
      taille?.disconnect();
      page.style.scrollPaddingBottom = "";
    };
  }, []);
  return (
    <div
      ref={ref}
      className={cn(
        "sticky bottom-0 z-10 -mx-2 flex flex-wrap items-center justify-end gap-3 rounded-block border border-border",
        "pointer-events-none [&>*]:pointer-events-auto",
        "bg-card/95 px-4 py-3 shadow-lift backdrop-blur",
        className,
      )}
      {...props}
    />
  );
}
