import { registerScreen } from "../app/registry";
import { EnfantDetailPage } from "./EnfantDetailPage";
import { EnfantsListPage } from "./EnfantsListPage";

// The children screens: the list with its archives at "/enfants", one child at "/enfants/:id".

registerScreen("enfants", EnfantsListPage);
registerScreen("enfant-detail", EnfantDetailPage);
