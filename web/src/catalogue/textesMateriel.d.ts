// Made when the page is built (scripts/textesMateriel.ts).
declare module "virtual:textes-materiel-traduits" {
  const textes: import("./overlayModules").TextesMateriel;
  export default textes;
}
