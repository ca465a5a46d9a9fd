import { useEffect, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { Input, type InputProps } from "./Input";
import { decalerHeure, estHeure, lireHeure, montrerHeure } from "./heure";

export interface TimeFieldProps extends Omit<InputProps, "value" | "onChange" | "type" | "defaultValue"> {
  /** "HH:MM", or "" for no time. */
  value: string;
  /**
   * Called at each keystroke with the time read so far ("HH:MM"), "" when emptied, or the text
   * as typed while it is no time: forms check it with `heureSaisieValide` before saving.
   */
  onChange: (value: string) => void;
}

// The browser's own time field cannot be relied on here: in this web view, digits typed without
// a separator ("0930") show a time while the field's value stays empty, and an empty field shows
// "12:30". This one is a plain text field that reads what people type.
export function TimeField({ value, onChange, onBlur, onKeyDown, error, placeholder, ...props }: TimeFieldProps) {
  const { t, i18n } = useTranslation();
  const langue = i18n.language || "fr";
  const [texte, setTexte] = useState(() => montrerHeure(value, langue));
  const [signaler, setSignaler] = useState(false);

  // A value set from outside (a record loaded, a form reset) replaces the text, unless the
  // text already reads as it.
  useEffect(() => {
    setTexte((courant) => (lireHeure(courant) === value ? courant : montrerHeure(value, langue)));
  }, [value, langue]);

  const illisible = lireHeure(texte) === null;

  function changer(nouveau: string) {
    setTexte(nouveau);
    setSignaler(false);
    onChange(lireHeure(nouveau) ?? nouveau.trim());
  }

  function touche(e: KeyboardEvent<HTMLInputElement>) {
    onKeyDown?.(e);
    if (e.defaultPrevented) return;
    if (e.key === "Enter" && illisible) setSignaler(true);
    const pas = { ArrowUp: 5, ArrowDown: -5, PageUp: 60, PageDown: -60 }[e.key];
    const lue = lireHeure(texte);
    if (pas === undefined || !lue || !estHeure(lue)) return;
    e.preventDefault();
    changer(montrerHeure(decalerHeure(lue, pas), langue));
  }

  return (
    <Input
      {...props}
      type="text"
      inputMode="text"
      autoComplete="off"
      spellCheck={false}
      placeholder={placeholder ?? t("common.heure.placeholder")}
      value={texte}
      error={error ?? (signaler && illisible ? t("common.heure.invalide") : undefined)}
      onChange={(e) => changer(e.target.value)}
      onKeyDown={touche}
      onBlur={(e) => {
        const lue = lireHeure(texte);
        if (lue === null) setSignaler(true);
        else setTexte(montrerHeure(lue, langue));
        onBlur?.(e);
      }}
    />
  );
}
