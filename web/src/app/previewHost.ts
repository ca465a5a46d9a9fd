// Development only (loaded behind import.meta.env.DEV): a make-believe host so the shell can
// be looked at in an ordinary browser. Settings live in memory; files do not exist.

type Args = Record<string, unknown>;

export function installPreviewHost(): void {
  const settings = new Map<string, string>();
  const values = (args: Args) => (Array.isArray(args.values) ? (args.values as unknown[]) : []);
  const select = (args: Args) => {
    const key = String(values(args)[0]);
    return settings.has(key) ? [{ key, value: settings.get(key) }] : [];
  };
  const answers: Record<string, (args: Args) => unknown> = {
    "plugin:sql|load": (args) => args.db,
    "plugin:sql|execute": (args) => {
      const [key, value] = values(args).map(String);
      if (String(args.query).startsWith("DELETE")) settings.delete(key ?? "");
      else settings.set(key ?? "", value ?? "");
      return [1, 0];
    },
    "plugin:sql|select": select,
    "plugin:sql|select_many": (args) => (args.statements as Args[]).map((statement) => ({ rows: select(statement) })),
    "plugin:sql|close": () => null,
    "plugin:path|resolve_directory": () => "/home/apercu/.local/share/fr.grelune",
    "plugin:path|join": (args) => (args.paths as string[]).join("/"),
    "plugin:fs|exists": () => false,
  };
  window.webkit = {
    messageHandlers: {
      grelune: {
        postMessage: async (message: string) => {
          const { cmd, args } = JSON.parse(message) as { cmd: string; args: Args };
          const answer = answers[cmd];
          return JSON.stringify(answer ? { ok: true, value: answer(args) } : { ok: false, error: `command ${cmd} not found` });
        },
      },
    },
  };
}
