// Pairing on the phone: scanning the code shown by the computer, typing the 6-digit code, and
// what to do when the code has expired or cannot be opened.
import type { pwaJumelage as fr } from "../fr/s09-pwa-jumelage";

export const pwaJumelage: Record<keyof typeof fr, string> = {
  "pwa.pair.etape": "paso {{current}} de {{total}}",
  "pwa.pair.scan_title": "escanear el código QR",
  "pwa.pair.scan_intro": "apunta al código QR que aparece en tu ordenador, en ajustes → app móvil.",
  "pwa.pair.scan_btn": "escanear con la cámara",
  "pwa.pair.scan_en_cours": "buscando el código QR…",
  "pwa.pair.scan_camera_refusee":
    "la cámara no tiene permiso. permítela en el navegador o pega la dirección que aparece en el ordenador.",
  "pwa.pair.scan_invalide": "este código QR no es de {{product}}. escanea el de la pantalla «app móvil».",
  "pwa.pair.saisir_lien": "no consigo escanearlo",
  "pwa.pair.lien_label": "dirección de conexión",
  "pwa.pair.lien_placeholder": "pega aquí la dirección que aparece en el ordenador",
  "pwa.pair.pin_aria": "cifra {{n}} del código",
  "pwa.pair.pin_aide": "el código aparece justo al lado del código QR, en tu ordenador.",
  "pwa.pair.pin_incomplet": "faltan cifras: el código tiene 6.",
  "pwa.pair.expire_a": "este código es válido hasta las {{heure}}.",
  "pwa.pair.expired_title": "código caducado",
  "pwa.pair.regenerer_hint": "en el ordenador, haz clic en «generar un código nuevo» y vuelve a escanearlo.",
  "pwa.pair.error_generic": "no se ha podido vincular. vuelve a intentarlo con un código nuevo generado en el ordenador.",
  "pwa.pair.error_crypto": "este navegador no puede abrir el código de vinculación. prueba con un navegador actualizado.",
  "pwa.pair.relier_autre": "vincular con otro ordenador",
  "pwa.pair.relier_autre_confirm":
    "¿vincular este móvil con otro ordenador? las fichas del ordenador actual dejarán de sincronizarse aquí.",
};
