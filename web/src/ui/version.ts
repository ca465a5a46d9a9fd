/** This release's version, shown in the sidebar and compared with the update feed. */
export const APP_VERSION = "2.1.10";

/** The application's name, in documents and messages. */
export const APP_NAME = "Grelune";
