import { useEffect, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { Input, type InputProps } from "./Input";

export interface ChampLuProps extends Omit<InputProps, "value" | "onChange" | "type" | "defaultValue"> {
  /** The stored form, or "" for nothing. */
  value: string;
  /**
   * Called at each keystroke with the value read so far (stored form), "" when emptied, or the
   * text as typed while it reads as nothing: forms check it before saving.
   */
  onChange: (value: string) => void;
}

export interface Lecture {
  /** The stored form of a typed text, "" for an empty one, null when it reads as nothing. */
  lire: (texte: string) => string | null;
  /** A stored value as the interface language writes it; any other text as it is. */
  montrer: (valeur: string, langue: string) => string;
  /** The text key of the message under the field when what is left there reads as nothing. */
  erreur: string;
  placeholder: string;
  /** The value that a key moves to, or undefined when the key is no step. */
  pas?: (valeur: string, touche: string) => string | undefined;
}

// The browser's own time and date fields cannot be relied on in this web view: digits typed
// without separators ("0930", "10052024") show a value while the field's value stays empty, and
// an empty field shows a time or today's date as if filled. This is a plain text field that reads
// what people type and writes it back in the language's form once left.
export function ChampLu({ lecture, value, onChange, onBlur, onKeyDown, error, placeholder, ...props }: ChampLuProps & { lecture: Lecture }) {
  const { t, i18n } = useTranslation();
  const langue = i18n.language || "fr";
  const { lire, montrer } = lecture;
  const [texte, setTexte] = useState(() => montrer(value, langue));
  const [signaler, setSignaler] = useState(false);

  // A value set from outside (a record loaded, a form reset) replaces the text, unless the
  // text already reads as it.
  useEffect(() => {
    setTexte((courant) => (lire(courant) === value ? courant : montrer(value, langue)));
  }, [value, langue, lire, montrer]);

  const illisible = lire(texte) === null;

  function changer(nouveau: string) {
    setTexte(nouveau);
    setSignaler(false);
    onChange(lire(nouveau) ?? nouveau.trim());
  }

  function touche(e: KeyboardEvent<HTMLInputElement>) {
    onKeyDown?.(e);
    if (e.defaultPrevented) return;
    if (e.key === "Enter" && illisible) setSignaler(true);
    const lue = lire(texte);
    const suivante = lue ? lecture.pas?.(lue, e.key) : undefined;
    if (suivante === undefined) return;
    e.preventDefault();
    changer(montrer(suivante, langue));
  }

  return (
    <Input
      {...props}
      type="text"
      autoComplete="off"
      spellCheck={false}
      placeholder={placeholder ?? t(lecture.placeholder)}
      value={texte}
      error={error ?? (signaler && illisible ? t(lecture.erreur) : undefined)}
      onChange={(e) => changer(e.target.value)}
      onKeyDown={touche}
      onBlur={(e) => {
        // What the form took, written in full; or the text and its error.
        if (lire(texte) === null) setSignaler(true);
        else setTexte(montrer(value, langue));
        onBlur?.(e);
      }}
    />
  );
}
