import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";

// The help centre's two pages; their code and articles load when first shown.

registerScreen(
  "aide",
  lazyScreen(() => import("./AidePage").then((m) => m.AidePage)),
);
registerScreen(
  "aide-article",
  lazyScreen(() => import("./AideArticlePage").then((m) => m.AideArticlePage)),
);
