import { lazyScreen } from "../app/lazyScreen";
import { registerReglagesSection } from "../app/registry";

// The "appli mobile" settings section: pairing the phone by QR code and PIN; its code loads
// when first shown.
registerReglagesSection("pwa-mobile", lazyScreen(() => import("./PwaMobileSection").then((m) => m.PwaMobileSection)));
