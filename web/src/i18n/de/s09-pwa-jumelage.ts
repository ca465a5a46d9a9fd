// Pairing on the phone: scanning the code shown by the computer, typing the 6-digit code, and
// what to do when the code has expired or cannot be opened.
import type { pwaJumelage as fr } from "../fr/s09-pwa-jumelage";

export const pwaJumelage: Record<keyof typeof fr, string> = {
  "pwa.pair.etape": "Schritt {{current}} von {{total}}",
  "pwa.pair.scan_title": "QR-Code scannen",
  "pwa.pair.scan_intro":
    "Richten Sie die Kamera auf den QR-Code, den Ihr Computer unter Einstellungen → Mobile App anzeigt.",
  "pwa.pair.scan_btn": "Mit der Kamera scannen",
  "pwa.pair.scan_en_cours": "QR-Code wird gesucht …",
  "pwa.pair.scan_camera_refusee":
    "Die Kamera ist nicht erlaubt. Erlauben Sie sie im Browser oder fügen Sie die Adresse ein, die der Computer anzeigt.",
  "pwa.pair.scan_invalide":
    "Dieser QR-Code stammt nicht von {{product}}. Scannen Sie den Code aus der Ansicht „Mobile App“.",
  "pwa.pair.saisir_lien": "Das Scannen klappt nicht",
  "pwa.pair.lien_label": "Verbindungsadresse",
  "pwa.pair.lien_placeholder": "Fügen Sie hier die Adresse vom Computer ein",
  "pwa.pair.pin_aria": "Ziffer {{n}} des Codes",
  "pwa.pair.pin_aide": "Der Code steht auf Ihrem Computer direkt neben dem QR-Code.",
  "pwa.pair.pin_incomplet": "Es fehlen Ziffern: Der Code hat 6 Stellen.",
  "pwa.pair.expire_a": "Dieser Code gilt bis {{heure}} Uhr.",
  "pwa.pair.expired_title": "Code abgelaufen",
  "pwa.pair.regenerer_hint":
    "Klicken Sie auf dem Computer auf „Neuen Code erstellen“ und scannen Sie ihn dann erneut.",
  "pwa.pair.error_generic":
    "Die Verbindung ist nicht zustande gekommen. Versuchen Sie es mit einem neuen Code vom Computer.",
  "pwa.pair.error_crypto":
    "Dieser Browser kann den Verbindungscode nicht öffnen. Versuchen Sie es mit einem aktuellen Browser.",
  "pwa.pair.relier_autre": "Mit einem anderen Computer verbinden",
  "pwa.pair.relier_autre_confirm":
    "Dieses Handy mit einem anderen Computer verbinden? Die Einträge des bisherigen Computers werden hier nicht mehr synchronisiert.",
};
