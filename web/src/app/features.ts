// The subsystems that plug into the shell: each registers its boot steps, screens and settings
// sections when imported here. The boot's steps run together, each after those it names; the
// order of these imports is the order in which their failures are reported.
import { provideDayPalette } from "../ui/palette";
import { usePaletteDuJour } from "../calendar/useCalendrier";

// The layout takes the colours of the day from the seasonal calendar.
provideDayPalette(usePaletteDuJour);

// The first-run wizard: its state is read before the steps that depend on it.
import "../wizard/register";

// Calendar: the "mon année" settings section.
import "../calendar/register";

// Profile and day profiles: the profile settings section, and the default day profile at boot.
import "../profile/register";

// The children screens.
import "../children/register";

// The today screen at "/".
import "../today/register";

// Materials: the theme and category stores, loaded at boot.
import "../materials/register";

// Daily reports: the e-mail and export-folder settings sections.
import "../reports/register";

// Catalogue: the activity sheets page.
import "../catalogue/register";

// Planning: the rules settings section.
import "../planning/register";

// Help centre: the help pages and their articles.
import "../help/register";

// The update check at start-up, its dialog, and the about section.
import "./update/register";

// Backup, restore and reset: their settings sections, and the daily copy at start.
import "../backup/register";

// Phone pairing: the "appli mobile" settings section.
import "../pairing/register";

// Synchronisation: one cycle at start-up when a cloud account is connected, and its settings section.
import "../sync/register";
