import type { TFunction } from "i18next";
import { Cloud, CloudOff, RefreshCw, Send, TriangleAlert, Unplug } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopRuntime, isDropboxConfigured, type ProviderId } from "../cloud/config";
import { ConnectError, connectCloud } from "../cloud/connect";
import { persistCloudConnection } from "../cloud/connection";
import { dateJourMoisHeure } from "../i18n/dates";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { APP_NAME } from "../ui/version";
import type { SyncTable } from "./rowState";
import type { SyncConflict } from "./syncStores";
import { useSyncStore } from "./useSyncStore";

// The "synchronisation" settings section: the connected account and the state of its cycles,
// connecting one, and the conflicts the merge kept for her to settle.

const PROVIDER_LABELS: Record<string, string> = { "google-drive": "Google Drive", dropbox: "Dropbox" };
const TABLE_LABEL_KEYS: Record<SyncTable, string> = {
  enfants: "reglages.sync.table_enfants",
  materiel: "reglages.sync.table_materiel",
  photos_moment: "reglages.sync.table_photos_moment",
  planning: "reglages.sync.table_planning",
  profil_am: "reglages.sync.table_profil_am",
  ratings: "reglages.sync.table_ratings",
  comptes_rendus_jour: "reglages.sync.table_comptes_rendus_jour",
  settings: "reglages.sync.table_settings",
};

export function providerLabel(t: TFunction, provider: string | null): string {
  if (provider === null) return t("reglages.sync.your_cloud");
  return PROVIDER_LABELS[provider] ?? provider;
}

export function conflictTableLabel(t: TFunction, tableName: string): string {
  const key = (TABLE_LABEL_KEYS as Record<string, string | undefined>)[tableName];
  return key ? t(key) : tableName;
}

/** The stored time in the interface's language, or the stored text when it is no date. */
export function lastSyncText(t: TFunction, language: string, lastSyncAt: string | null): string {
  if (lastSyncAt === null) return t("reglages.sync.never");
  const date = new Date(lastSyncAt);
  if (Number.isNaN(date.getTime())) return lastSyncAt;
  try {
    return dateJourMoisHeure(date, language);
  } catch {
    return lastSyncAt;
  }
}

/** What the conflicting record is called, when her version says it (a name, a date). */
export function conflictSubject(conflict: SyncConflict): string | null {
  let payload: unknown;
  try {
    payload = JSON.parse(conflict.localPayloadJson);
  } catch {
    return null;
  }
  if (payload === null || typeof payload !== "object") return null;
  const p = payload as Record<string, unknown>;
  const text = (v: unknown) => (typeof v === "string" ? v.trim() : "");
  const name = [text(p.prenom), text(p.nom)].filter(Boolean).join(" ");
  return name || text(p.date) || text(p.key) || null;
}

export function SynchronisationSection() {
  const { t } = useTranslation();
  const loaded = useSyncStore((s) => s.loaded);
  const connected = useSyncStore((s) => s.connected);
  const conflicts = useSyncStore((s) => s.conflicts);
  const error = useSyncStore((s) => s.error);
  const encryptionIncomplete = useSyncStore((s) => s.encryptionIncomplete);
  const refresh = useSyncStore((s) => s.refresh);

  useEffect(() => {
    void refresh();
  }, [refresh]);

  const alerte = error !== null && (
    <p role="alert" className="mt-5 rounded-block bg-destructive/10 p-4 text-sm text-destructive" data-testid="sync-erreur">
      {error}
    </p>
  );

  return (
    <div className="space-y-6" data-testid="sync-section">
      <div className="space-y-2">
        <h2 className="text-2xl font-bold text-foreground">{t("reglages.sync.title")}</h2>
        <p className="text-muted-foreground">{t("reglages.sync.description")}</p>
      </div>
      <Card data-testid="sync-compte">
        {!loaded ? (
          <p className="text-muted-foreground" role="status">
            {t("reglages.sync.loading")}
          </p>
        ) : connected ? (
          <CompteConnecte>
            {encryptionIncomplete && <ChiffrementARenouveler />}
            {alerte}
          </CompteConnecte>
        ) : (
          <>
            <AucunCloud />
            {alerte}
          </>
        )}
      </Card>
      {conflicts.length > 0 && <Conflits conflicts={conflicts} />}
    </div>
  );
}

function ChiffrementARenouveler() {
  const { t } = useTranslation();
  return (
    <div
      role="alert"
      className="mt-5 space-y-1 rounded-block border border-warning/50 bg-warning/10 p-4 text-sm text-foreground"
      data-testid="sync-chiffrement"
    >
      <p className="flex items-center gap-2 font-semibold">
        <TriangleAlert className="size-5 shrink-0 text-warning" aria-hidden="true" />
        {t("reglages.sync.encryption_incomplete_title")}
      </p>
      <p>{t("reglages.sync.encryption_incomplete_desc")}</p>
    </div>
  );
}

/** How far the running cycle's sending has gone, while it sends. */
function ProgressionEnvoi() {
  const { t } = useTranslation();
  const progress = useSyncStore((s) => s.progress);
  if (!progress || progress.total === 0) return null;
  const pourcent = Math.round((progress.sent / progress.total) * 100);
  return (
    <div className="mt-4 flex flex-col gap-2" data-testid="sync-progression">
      <p aria-live="polite" className="text-sm text-foreground">
        {t("reglages.sync.progress", { sent: progress.sent, count: progress.total })}
      </p>
      <div role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={pourcent} className="h-2 w-full overflow-hidden rounded-full bg-muted">
        <div className="h-full rounded-full bg-primary transition-all" style={{ width: `${pourcent}%` }} />
      </div>
    </div>
  );
}

function CompteConnecte({ children }: { children?: ReactNode }) {
  const { t, i18n } = useTranslation();
  const { provider, folderId, lastSyncAt, pendingOps, syncing, syncNow, resendLibrary, disconnect } = useSyncStore();
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [disconnecting, setDisconnecting] = useState(false);

  async function deconnecter() {
    setDisconnecting(true);
    try {
      await disconnect();
    } finally {
      setDisconnecting(false);
      setConfirmOpen(false);
    }
  }

  return (
    <div data-testid="sync-connecte">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <Cloud className="size-6 text-primary" aria-hidden="true" />
          {t("reglages.sync.connected_to", { provider: providerLabel(t, provider) })}
        </CardTitle>
      </CardHeader>
      <dl className="grid grid-cols-[auto_1fr] gap-x-8 gap-y-2 text-sm">
        <dt className="text-muted-foreground">{t("reglages.sync.last_sync_label")}</dt>
        <dd className="font-medium text-foreground tabular-nums" data-testid="sync-derniere">
          {lastSyncText(t, i18n.language, lastSyncAt)}
        </dd>
        <dt className="text-muted-foreground">{t("reglages.sync.pending_label")}</dt>
        <dd className="font-medium text-foreground" data-testid="sync-attente">
          {pendingOps === 0 ? t("reglages.sync.up_to_date") : t("reglages.sync.pending_count", { count: pendingOps })}
        </dd>
        {folderId ? (
          <>
            <dt className="text-muted-foreground">{t("reglages.sync.folder_label")}</dt>
            <dd className="font-mono text-xs leading-5 text-muted-foreground" data-testid="sync-dossier">
              {`${folderId.slice(0, 12)}…`}
            </dd>
          </>
        ) : null}
      </dl>
      <div className="mt-6 flex flex-wrap items-center gap-3">
        <Button
          icon={<RefreshCw className={syncing ? "size-5 animate-spin" : "size-5"} aria-hidden="true" />}
          disabled={syncing}
          aria-busy={syncing || undefined}
          onClick={() => void syncNow()}
          data-testid="sync-maintenant"
        >
          {syncing ? t("reglages.sync.syncing") : t("reglages.sync.sync_now_btn")}
        </Button>
        <Button
          variant="secondary"
          // A long label wraps inside the button rather than past it in a narrow window.
          className="h-auto min-h-12 py-2 text-left"
          icon={<Send className="size-5 shrink-0" aria-hidden="true" />}
          disabled={syncing}
          onClick={() => void resendLibrary()}
          data-testid="sync-renvoyer"
        >
          {t("reglages.sync.resend_library_btn")}
        </Button>
      </div>
      <ProgressionEnvoi />
      <p className="mt-3 text-sm text-muted-foreground">{t("reglages.sync.resend_library_hint")}</p>
      {/* Apart from the everyday actions: it is the rare one. */}
      {children}
      <div className="mt-5 flex justify-end border-t border-border pt-4">
        <Button
          variant="secondary"
          icon={<Unplug className="size-5" aria-hidden="true" />}
          // Disconnecting waits for a running cycle: offered meanwhile, it would only seem stuck.
          disabled={syncing || disconnecting}
          onClick={() => setConfirmOpen(true)}
          data-testid="sync-deconnecter"
        >
          {t("reglages.sync.disconnect_btn")}
        </Button>
      </div>
      <ConfirmDialog
        open={confirmOpen}
        onOpenChange={(open) => !disconnecting && setConfirmOpen(open)}
        title={t("reglages.sync.disconnect_confirm")}
        confirmLabel={t("reglages.sync.disconnect_btn")}
        cancelLabel={t("reglages.common.cancel")}
        loading={disconnecting}
        onConfirm={deconnecter}
      />
    </div>
  );
}

function AucunCloud() {
  const { t } = useTranslation();
  const refresh = useSyncStore((s) => s.refresh);
  const syncNow = useSyncStore((s) => s.syncNow);
  const [connecting, setConnecting] = useState<ProviderId | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const dropbox = isDropboxConfigured();

  async function connecter(provider: ProviderId) {
    setFailure(null);
    setConnecting(provider);
    try {
      const connection = await connectCloud(provider, isDesktopRuntime());
      await persistCloudConnection(connection);
      await refresh();
      void syncNow();
    } catch (error) {
      // The service's own answers (a refused token exchange, the folder, the network) are no
      // words for her: they go to the console, and she reads the general text.
      if (error instanceof ConnectError) {
        setFailure(error.message);
      } else {
        console.warn("[sync] connexion du cloud KO :", error);
        setFailure(t("reglages.sync.connect_error_unknown"));
      }
    } finally {
      setConnecting(null);
    }
  }

  return (
    <div data-testid="sync-aucun">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <CloudOff className="size-6 text-muted-foreground" aria-hidden="true" />
          {t("reglages.sync.no_cloud_title")}
        </CardTitle>
        <CardDescription>{t("reglages.sync.no_cloud_description", { product: APP_NAME })}</CardDescription>
      </CardHeader>
      <div className="flex flex-wrap items-center gap-3">
        <Button
          icon={<Cloud className="size-5" aria-hidden="true" />}
          disabled={connecting !== null}
          onClick={() => void connecter("google-drive")}
          data-testid="sync-connecter-google"
        >
          {connecting === "google-drive" ? t("reglages.sync.connecting") : t("reglages.sync.connect_google_btn")}
        </Button>
        {dropbox && (
          <Button
            variant="secondary"
            icon={<Cloud className="size-5" aria-hidden="true" />}
            disabled={connecting !== null}
            onClick={() => void connecter("dropbox")}
            data-testid="sync-connecter-dropbox"
          >
            {connecting === "dropbox" ? t("reglages.sync.connecting") : t("reglages.sync.connect_dropbox_btn")}
          </Button>
        )}
      </div>
      {dropbox && <p className="mt-3 text-sm text-muted-foreground">{t("reglages.sync.connect_choice_hint")}</p>}
      {failure !== null && (
        <div role="alert" className="mt-5 space-y-1 rounded-block bg-destructive/10 p-4 text-sm text-destructive" data-testid="sync-echec-connexion">
          <p className="font-semibold">{t("reglages.sync.connect_error_title")}</p>
          <p>{failure}</p>
        </div>
      )}
    </div>
  );
}

function Conflits({ conflicts }: { conflicts: SyncConflict[] }) {
  const { t } = useTranslation();
  const resolveConflict = useSyncStore((s) => s.resolveConflict);
  const [resolving, setResolving] = useState<number | null>(null);

  async function resoudre(id: number, choice: "local" | "remote") {
    setResolving(id);
    try {
      await resolveConflict(id, choice);
    } finally {
      setResolving(null);
    }
  }

  return (
    <Card data-testid="sync-conflits">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <TriangleAlert className="size-6 text-warning" aria-hidden="true" />
          {t("reglages.sync.conflicts_title", { count: conflicts.length })}
        </CardTitle>
        <CardDescription>{t("reglages.sync.conflicts_description")}</CardDescription>
      </CardHeader>
      <ul className="divide-y divide-border">
        {conflicts.map((conflict) => {
          const subject = conflictSubject(conflict);
          return (
            <li key={conflict.id} className="flex flex-wrap items-center justify-between gap-3 py-3" data-testid="sync-conflit">
              <div className="min-w-0">
                <p className="text-sm text-foreground">
                  <span className="font-semibold">{conflictTableLabel(t, conflict.tableName)}</span>
                  {" · "}
                  {t("reglages.sync.conflict_both_sides")}
                </p>
                {subject && (
                  <p className="truncate text-sm text-muted-foreground" data-testid="sync-conflit-sujet" title={subject}>
                    {subject}
                  </p>
                )}
              </div>
              <div className="flex shrink-0 gap-2">
                <Button
                  variant="secondary"
                  size="sm"
                  disabled={resolving !== null}
                  onClick={() => void resoudre(conflict.id, "local")}
                  data-testid="sync-garder"
                >
                  {t("reglages.sync.keep_mine")}
                </Button>
                <Button
                  size="sm"
                  disabled={resolving !== null}
                  onClick={() => void resoudre(conflict.id, "remote")}
                  data-testid="sync-prendre"
                >
                  {t("reglages.sync.take_other")}
                </Button>
              </div>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}
