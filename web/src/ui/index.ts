// The shared interface kit: primitives, notifications, colours and visual vocabularies.
export { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from "./Accordion";
export { BrandMark } from "./BrandMark";
export { BigButton, Button, type ButtonProps } from "./Button";
export { Card, CardContent, CardDescription, CardFooter, CardHeader, CardTitle } from "./Card";
export { cn } from "./cn";
export {
  choisirCouleurTexte,
  contrastRatio,
  COULEURS_TEXTE,
  hexToHslTriplet,
  mixHex,
  parseHex,
  relativeLuminance,
} from "./colors";
export { ConfirmDialog, type ConfirmDialogProps } from "./ConfirmDialog";
export { Input, Textarea } from "./Input";
export {
  Modal,
  ModalBody,
  ModalContent,
  ModalDescription,
  ModalFooter,
  ModalHeader,
  ModalTitle,
} from "./Modal";
export {
  paletteToCssVars,
  PALETTE_CSS_VARS,
  provideDayPalette,
  useDayPalette,
  useSaisonPalette,
  type Palette,
} from "./palette";
export {
  FAMILLES_PLAGES,
  PLAGE_TYPE_COULEURS,
  PLAGE_TYPE_ICONES,
  PLAGE_TYPE_STYLES,
  TYPES_PLAGE,
  type TypePlage,
} from "./plageTypes";
export { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "./Select";
export { Spinner } from "./Spinner";
export { getThemeVisuel, THEME_LABELS, THEME_VISUELS, type ThemeVisuel } from "./themes";
export { AppToaster, toast } from "./toast";
export { APP_VERSION } from "./version";
