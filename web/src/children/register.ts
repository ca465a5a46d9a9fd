import { lazyScreen } from "../app/lazyScreen";
import { registerScreen } from "../app/registry";

// The children screens: the list with its archives at "/enfants", one child at "/enfants/:id".

// Both load their code when first shown.
registerScreen("enfants", lazyScreen(() => import("./EnfantsListPage").then((m) => m.EnfantsListPage)));
registerScreen("enfant-detail", lazyScreen(() => import("./EnfantDetailPage").then((m) => m.EnfantDetailPage)));
