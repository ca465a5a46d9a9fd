/** This release's version, shown in the sidebar and compared with the update feed. */
export const APP_VERSION = "2.1.10";
