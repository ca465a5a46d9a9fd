import * as Menu from "@radix-ui/react-dropdown-menu";
import { MoreHorizontal } from "lucide-react";
import { useRef, useState, type KeyboardEvent, type MouseEvent, type PointerEvent } from "react";
import { useTranslation } from "../i18n";

// A day card's actions menu. Every new period built and tore down thirty menu roots, though
// few menus are ever opened: the card draws only the button (the same button, with the same
// attributes) until its menu is first opened; the menu then stays mounted, as any dropdown.

export interface ActionsDuJourProps {
  ouvert: boolean;
  onOuvertChange: (ouvert: boolean) => void;
  onOpen: () => void;
  onRegenerate: () => void;
  onMarkHoliday: () => void;
  onDuplicate: () => void;
}

// Whether the last gesture on a day card was a key. A menu root learns it from the document's
// events, but a root mounted by a gesture starts after that gesture: this tells its first
// opening whether to put the focus on the first item, as a keyboard opening does. The card
// notes its own gestures (`gestesDuJour`), so that no card listens to the whole document.
let dernierGesteAuClavier = false;

/** Spread on the day card, so that every gesture that can open its menu is noted first. */
export const gestesDuJour = {
  onKeyDownCapture: () => {
    dernierGesteAuClavier = true;
  },
  onPointerDownCapture: () => {
    dernierGesteAuClavier = false;
  },
};

const TOUCHES_QUI_OUVRENT = ["Enter", " ", "ArrowDown"];
const ACTIONS = ["view_detail", "regenerate", "mark_holiday", "duplicate"] as const;

export function ActionsDuJour(props: ActionsDuJourProps) {
  const { ouvert, onOuvertChange } = props;
  const { t } = useTranslation();
  const [monte, setMonte] = useState(ouvert);
  if (ouvert && !monte) setMonte(true);
  const premiereOuverture = useRef(true);

  // The card opens the day on a click or a key: neither reaches it from the button.
  const bouton = {
    "aria-label": t("planning.day.open_actions"),
    "data-testid": "planning-jour-actions",
    onClick: (e: MouseEvent) => e.stopPropagation(),
    className:
      "inline-flex size-8 shrink-0 cursor-pointer items-center justify-center rounded-full hover:bg-muted focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring",
    children: <MoreHorizontal aria-hidden="true" className="size-4" />,
  };

  if (!monte) {
    // The menu's own trigger opens on the pointer's press and on these keys.
    return (
      <button
        type="button"
        aria-haspopup="menu"
        aria-expanded={false}
        data-state="closed"
        {...bouton}
        onPointerDown={(e: PointerEvent) => {
          if (e.button !== 0 || e.ctrlKey) return;
          e.preventDefault();
          onOuvertChange(true);
        }}
        onKeyDown={(e: KeyboardEvent) => {
          e.stopPropagation();
          if (!TOUCHES_QUI_OUVRENT.includes(e.key)) return;
          e.preventDefault();
          onOuvertChange(true);
        }}
      />
    );
  }

  const actions = { view_detail: props.onOpen, regenerate: props.onRegenerate, mark_holiday: props.onMarkHoliday, duplicate: props.onDuplicate };
  return (
    <Menu.Root open={ouvert} onOpenChange={onOuvertChange}>
      <Menu.Trigger {...bouton} onKeyDown={(e) => e.stopPropagation()} />
      <Menu.Portal>
        <Menu.Content
          align="end"
          onClick={(e) => e.stopPropagation()}
          onFocus={(e) => {
            // The menu puts the focus on itself as it opens; a first opening from the keyboard
            // goes on to the first item, as every later one does by itself.
            if (e.target !== e.currentTarget || !premiereOuverture.current) return;
            premiereOuverture.current = false;
            if (dernierGesteAuClavier) e.currentTarget.querySelector<HTMLElement>('[role="menuitem"]')?.focus({ preventScroll: true });
          }}
          className="z-50 min-w-52 rounded-block border border-border bg-popover p-1 text-sm shadow-lift"
        >
          {ACTIONS.map((cle) => (
            <Menu.Item
              key={cle}
              data-action={cle}
              onSelect={actions[cle]}
              className="cursor-pointer rounded-lg px-3 py-2 outline-none data-[highlighted]:bg-muted"
            >
              {t(`planning.day.menu.${cle}`)}
            </Menu.Item>
          ))}
        </Menu.Content>
      </Menu.Portal>
    </Menu.Root>
  );
}
