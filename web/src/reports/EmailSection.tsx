import { CircleCheck, Send, Trash2 } from "lucide-react";
import { useEffect, useId, useState } from "react";
import { useTranslation } from "react-i18next";
import { loadProfilComplet } from "../profile/profilAm";
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from "../ui/Accordion";
import { Button } from "../ui/Button";
import { Card, CardContent, CardDescription, CardFooter, CardHeader, CardTitle } from "../ui/Card";
import { ConfirmDialog } from "../ui/ConfirmDialog";
import { Input } from "../ui/Input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";
import { toast } from "../ui/toast";
import { EmailGuidePanel } from "./EmailGuidePanel";
import {
  hasSmtpPassword,
  humanizeSmtpError,
  loadEmailConfig,
  motDePassePourTrousseau,
  portValide,
  presetPourHote,
  PRESET_PERSONNALISE,
  removeEmailConfig,
  saveEmailConfig,
  setSmtpPassword,
  SMTP_PRESETS,
  testSmtp,
  type EmailConfig,
  type SecuriteSmtp,
} from "./emailRapport";

// The e-mail settings: the account that sends the reports. The fields are local until saved
// or tested; the password goes to the system keychain and is never shown again.

interface Champs {
  presetId: string;
  host: string;
  port: number;
  security: SecuriteSmtp;
  fromName: string;
  fromEmail: string;
  username: string;
  password: string;
}

const GMAIL = SMTP_PRESETS.find((p) => p.id === "gmail") ?? PRESET_PERSONNALISE;
const INITIAUX: Champs = {
  presetId: GMAIL.id,
  host: GMAIL.host,
  port: GMAIL.port,
  security: GMAIL.security,
  fromName: "",
  fromEmail: "",
  username: "",
  password: "",
};
const ERREUR_TEST_MS = 12_000;

/** The fields hold something the stored settings do not: another value, or a typed password. */
function aEnregistrer(c: Champs, enregistres: Champs | null): boolean {
  if (c.password !== "" || !enregistres) return true;
  return (Object.keys(c) as (keyof Champs)[]).some((k) => k !== "password" && c[k] !== enregistres[k]);
}

const presetDe = (id: string) => SMTP_PRESETS.find((p) => p.id === id) ?? PRESET_PERSONNALISE;

/** The configuration the fields describe: texts trimmed, the login falling back to the sender. */
function configDesChamps(c: Champs): EmailConfig {
  const fromEmail = c.fromEmail.trim();
  return {
    host: c.host.trim(),
    port: c.port,
    security: c.security,
    username: (c.username.trim() || fromEmail).trim(),
    fromEmail,
    fromName: c.fromName.trim(),
  };
}

async function chargerChamps(): Promise<{ champs: Champs; motDePasse: boolean }> {
  const [config, motDePasse, profil] = await Promise.all([
    loadEmailConfig(),
    hasSmtpPassword().catch(() => false),
    loadProfilComplet().catch(() => null),
  ]);
  if (config) {
    return {
      champs: {
        ...INITIAUX,
        presetId: presetPourHote(config.host).id,
        host: config.host,
        port: config.port,
        security: config.security,
        fromName: config.fromName,
        fromEmail: config.fromEmail,
        username: config.username,
      },
      motDePasse,
    };
  }
  const nom = [profil?.prenom, profil?.nom].map((p) => p?.trim() ?? "").filter(Boolean).join(" ");
  return { champs: { ...INITIAUX, fromName: nom }, motDePasse };
}

export function EmailSection() {
  const { t } = useTranslation();
  const [champs, setChamps] = useState<Champs | null>(null);
  // What the settings hold now, as fields: "enregistrer" waits for a change to them.
  const [enregistres, setEnregistres] = useState<Champs | null>(null);
  const [motDePasse, setMotDePasse] = useState(false);
  // After a failed test nothing says the sending works, whatever the keychain holds.
  const [testEchoue, setTestEchoue] = useState(false);
  const [action, setAction] = useState<"save" | "test" | "remove" | null>(null);
  const [confirmer, setConfirmer] = useState(false);
  // Her own server's fields live under the advanced settings: choosing "other" opens them.
  const [avance, setAvance] = useState("");
  const ids = { fournisseur: useId(), securite: useId() };

  useEffect(() => {
    let vivant = true;
    chargerChamps().then(
      (r) => {
        if (!vivant) return;
        setChamps(r.champs);
        setEnregistres(r.champs);
        setMotDePasse(r.motDePasse);
      },
      (error: unknown) => {
        console.error("[EmailSection] load failed:", error);
        if (!vivant) return;
        setChamps(INITIAUX);
        setEnregistres(INITIAUX);
      },
    );
    return () => {
      vivant = false;
    };
  }, []);

  if (!champs) return <p className="text-muted-foreground">{t("reglages.email.loading")}</p>;

  const preset = presetDe(champs.presetId);
  const personnalise = preset.id === "custom";
  const changer = (patch: Partial<Champs>) => setChamps((c) => (c ? { ...c, ...patch } : c));

  function choisirFournisseur(id: string) {
    const p = presetDe(id);
    if (p.id === "custom") setAvance("avance");
    changer(p.id === "custom" ? { presetId: p.id } : { presetId: p.id, host: p.host, port: p.port, security: p.security });
  }

  /**
   * Checks the fields, then saves the configuration and, unless told otherwise, a typed password.
   * False when refused.
   */
  async function enregistrer(c: Champs, manque: string, avecMotDePasse = true): Promise<boolean> {
    const config = configDesChamps(c);
    if (!config.host || !config.fromEmail) {
      toast.error(t(manque));
      return false;
    }
    if (!portValide(config.port)) {
      toast.error(t("reglages.email.save.invalid_port"));
      return false;
    }
    await saveEmailConfig(config);
    const saisi = motDePassePourTrousseau(preset, c.password);
    if (avecMotDePasse && saisi !== "") await garderMotDePasse(saisi);
    // A test saves too: the form now matches what is stored, but for a password still on trial.
    setEnregistres({ ...c, password: "" });
    return true;
  }

  async function garderMotDePasse(saisi: string) {
    await setSmtpPassword(saisi);
    changer({ password: "" });
    setMotDePasse(true);
  }

  async function sauver(c: Champs) {
    setAction("save");
    try {
      if (await enregistrer(c, "reglages.email.save.missing_fields")) toast.success(t("reglages.email.save.success"));
    } catch (error) {
      console.error("[EmailSection] save failed:", error);
      toast.error(t("reglages.email.save.error"));
    } finally {
      setAction(null);
    }
  }

  async function tester(c: Champs) {
    setAction("test");
    try {
      // A typed password is tried as it is: the stored one, maybe the working one, stays until
      // this one has passed.
      if (!(await enregistrer(c, "reglages.email.test.missing_fields", false))) return;
      const saisi = motDePassePourTrousseau(preset, c.password);
      const reussi = await testSmtp(configDesChamps(c), saisi === "" ? undefined : saisi);
      setTestEchoue(!reussi);
      if (!reussi) {
        toast.error(t("reglages.email.test.failure"));
        return;
      }
      if (saisi !== "") await garderMotDePasse(saisi);
      toast.success(t("reglages.email.test.success"));
    } catch (error) {
      setTestEchoue(true);
      console.error("[EmailSection] test failed:", error);
      toast.error(humanizeSmtpError(error instanceof Error ? error.message : String(error)), { duration: ERREUR_TEST_MS });
    } finally {
      setAction(null);
    }
  }

  async function retirer() {
    setAction("remove");
    try {
      await removeEmailConfig();
      setEnregistres(null);
      setMotDePasse(false);
      setTestEchoue(false);
      changer({ password: "" });
      toast.success(t("reglages.email.clear.success"));
    } catch (error) {
      console.error("[EmailSection] clear failed:", error);
      toast.error(t("reglages.email.clear.error"));
    } finally {
      setAction(null);
      setConfirmer(false);
    }
  }

  const placeholderMotDePasse = motDePasse
    ? t("reglages.email.password_placeholder_already_set")
    : preset.needsAppPassword
      ? t("reglages.email.password_placeholder_app_password")
      : t("reglages.email.password_placeholder_regular");

  return (
    <div className="flex flex-col gap-6">
      <Card>
        <CardHeader>
          <CardTitle>{t("reglages.email.title")}</CardTitle>
          <CardDescription>
            {t("reglages.email.description_prefix")} <strong>{t("reglages.email.description_strong")}</strong>
            {t("reglages.email.description_suffix")}
          </CardDescription>
        </CardHeader>
        {motDePasse && !testEchoue && (
          <p
            className="flex items-start gap-2 rounded-block border border-success/40 bg-success/10 p-4 text-sm text-foreground"
            data-testid="email-configured"
          >
            <CircleCheck className="mt-0.5 size-5 shrink-0 text-success" aria-hidden="true" />
            {t("reglages.email.configured_notice")}
          </p>
        )}
      </Card>

      <Card>
        <CardContent className="gap-5">
          <div className="flex flex-col gap-1.5">
            <span id={ids.fournisseur} className="text-sm font-semibold text-foreground">
              {t("reglages.email.provider_label")}
            </span>
            <Select value={preset.id} onValueChange={choisirFournisseur}>
              <SelectTrigger aria-labelledby={ids.fournisseur} data-testid="email-provider">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {SMTP_PRESETS.map((p) => (
                  <SelectItem key={p.id} value={p.id} data-testid={`email-provider-${p.id}`}>
                    {p.id === "custom" ? t("reglages.email.provider_custom") : p.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>

          <EmailGuidePanel preset={preset} />

          <div className="grid gap-4 md:grid-cols-2">
            <Input
              label={t("reglages.email.from_name_label")}
              placeholder={t("reglages.email.from_name_placeholder")}
              value={champs.fromName}
              onChange={(e) => changer({ fromName: e.target.value })}
              data-testid="email-from-name"
            />
            <Input
              type="email"
              label={t("reglages.email.from_email_label")}
              placeholder={t("reglages.email.from_email_placeholder")}
              value={champs.fromEmail}
              onChange={(e) => changer({ fromEmail: e.target.value })}
              data-testid="email-from-email"
            />
          </div>

          <Input
            type="password"
            label={t("reglages.email.password_label")}
            placeholder={placeholderMotDePasse}
            hint={preset.needsAppPassword ? t("reglages.email.password_hint_app_password") : t("reglages.email.password_hint_regular")}
            autoComplete="new-password"
            autoCorrect="off"
            autoCapitalize="off"
            spellCheck={false}
            value={champs.password}
            onChange={(e) => changer({ password: e.target.value })}
            data-testid="email-password"
          />

          <Accordion type="single" collapsible value={avance} onValueChange={setAvance}>
            <AccordionItem value="avance">
              <AccordionTrigger data-testid="email-advanced">{t("reglages.email.advanced_summary")}</AccordionTrigger>
              <AccordionContent>
                <div className="flex flex-col gap-4">
                  <Input
                    label={t("reglages.email.username_label")}
                    placeholder={t("reglages.email.username_placeholder")}
                    value={champs.username}
                    onChange={(e) => changer({ username: e.target.value })}
                    data-testid="email-username"
                  />
                  <div className="grid gap-4 md:grid-cols-[2fr_1fr_1.5fr]">
                    <Input
                      label={t("reglages.email.smtp_host_label")}
                      placeholder={t("reglages.email.smtp_host_placeholder")}
                      value={champs.host}
                      disabled={!personnalise}
                      onChange={(e) => changer({ host: e.target.value })}
                      data-testid="email-host"
                    />
                    <Input
                      type="number"
                      inputMode="numeric"
                      label={t("reglages.email.smtp_port_label")}
                      // An emptied field stays empty while she types the port (0 is no port).
                      value={champs.port === 0 ? "" : champs.port}
                      disabled={!personnalise}
                      onChange={(e) => {
                        const port = Number.parseInt(e.target.value, 10);
                        changer({ port: Number.isNaN(port) ? 0 : port });
                      }}
                      data-testid="email-port"
                    />
                    <div className="flex flex-col gap-1.5">
                      <span id={ids.securite} className="text-sm font-semibold text-foreground">
                        {t("reglages.email.smtp_security_label")}
                      </span>
                      <Select
                        value={champs.security}
                        disabled={!personnalise}
                        onValueChange={(v) => changer({ security: v === "ssl" ? "ssl" : "starttls" })}
                      >
                        <SelectTrigger aria-labelledby={ids.securite} data-testid="email-security">
                          <SelectValue />
                        </SelectTrigger>
                        <SelectContent>
                          <SelectItem value="starttls" data-testid="email-security-starttls">
                            STARTTLS (587)
                          </SelectItem>
                          <SelectItem value="ssl" data-testid="email-security-ssl">
                            SSL/TLS (465)
                          </SelectItem>
                        </SelectContent>
                      </Select>
                    </div>
                  </div>
                </div>
              </AccordionContent>
            </AccordionItem>
          </Accordion>
        </CardContent>
        <CardFooter>
          <Button
            icon={<Send className="size-4" aria-hidden="true" />}
            loading={action === "save"}
            disabled={(action !== null && action !== "save") || !aEnregistrer(champs, enregistres)}
            onClick={() => sauver(champs)}
            data-testid="email-save"
          >
            {t("reglages.common.save")}
          </Button>
          <Button
            variant="secondary"
            loading={action === "test"}
            disabled={action !== null && action !== "test"}
            onClick={() => tester(champs)}
            data-testid="email-test"
          >
            {t("reglages.email.test_btn")}
          </Button>
          {motDePasse && (
            <Button
              variant="ghost"
              icon={<Trash2 className="size-4" aria-hidden="true" />}
              disabled={action !== null}
              onClick={() => setConfirmer(true)}
              data-testid="email-remove"
            >
              {t("reglages.email.remove_config_btn")}
            </Button>
          )}
        </CardFooter>
      </Card>

      <ConfirmDialog
        open={confirmer}
        onOpenChange={setConfirmer}
        tone="danger"
        title={t("reglages.email.confirm_remove_title")}
        description={t("reglages.email.confirm_remove_description")}
        confirmLabel={t("reglages.email.confirm_remove_confirm")}
        cancelLabel={t("reglages.common.cancel")}
        loading={action === "remove"}
        onConfirm={retirer}
      />
    </div>
  );
}
