import { registerReglagesSection } from "../app/registry";
import { PwaMobileSection } from "./PwaMobileSection";

// The "appli mobile" settings section: pairing the phone by QR code and PIN.
registerReglagesSection("pwa-mobile", PwaMobileSection);
