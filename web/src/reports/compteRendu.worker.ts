import { executerDemande, type DemandeMiseEnPage, type ReponseMiseEnPage } from "./miseEnPageDemande";

// The report's layout worker: the document is laid out here, off the page's thread, so the
// window keeps answering while it is made.

interface Portee {
  onmessage: ((event: MessageEvent<{ id: number; demande: DemandeMiseEnPage }>) => void) | null;
  postMessage(message: ReponseMiseEnPage, transfer?: Transferable[]): void;
}

const portee = self as unknown as Portee;

portee.onmessage = ({ data: { id, demande } }) => {
  executerDemande(demande).then(
    (bytes) => portee.postMessage({ id, bytes }, [bytes.buffer]),
    (erreur: unknown) => portee.postMessage({ id, erreur: erreur instanceof Error ? `${erreur.name}: ${erreur.message}` : String(erreur) }),
  );
};
