// Pairing on the phone: scanning the code shown by the computer, typing the 6-digit code, and
// what to do when the code has expired or cannot be opened.
import type { pwaJumelage as fr } from "../fr/s09-pwa-jumelage";

export const pwaJumelage: Record<keyof typeof fr, string> = {
  "pwa.pair.etape": "step {{current}} of {{total}}",
  "pwa.pair.scan_title": "scan the QR code",
  "pwa.pair.scan_intro": "point at the QR code shown on your computer, under settings → mobile app.",
  "pwa.pair.scan_btn": "scan with the camera",
  "pwa.pair.scan_en_cours": "looking for the QR code…",
  "pwa.pair.scan_camera_refusee":
    "the camera isn't allowed. allow it in the browser, or paste the address shown on the computer.",
  "pwa.pair.scan_invalide": "this QR code doesn't come from {{product}}. scan the one on the ‘mobile app’ screen.",
  "pwa.pair.saisir_lien": "I can't scan it",
  "pwa.pair.lien_label": "connection address",
  "pwa.pair.lien_placeholder": "paste the address shown on the computer here",
  "pwa.pair.pin_aria": "digit {{n}} of the code",
  "pwa.pair.pin_aide": "the code is shown right next to the QR code, on your computer.",
  "pwa.pair.pin_incomplet": "some digits are missing: the code has 6.",
  "pwa.pair.expire_a": "this code is valid until {{heure}}.",
  "pwa.pair.expired_title": "code expired",
  "pwa.pair.regenerer_hint": "on the computer, click ‘create a new code’, then scan it again.",
  "pwa.pair.error_generic": "linking didn't work. try again with a new code created on the computer.",
  "pwa.pair.error_crypto": "this browser can't open the linking code. try an up-to-date browser.",
  "pwa.pair.relier_autre": "link to another computer",
  "pwa.pair.relier_autre_confirm":
    "link this phone to another computer? the current computer's records will no longer sync here.",
};
