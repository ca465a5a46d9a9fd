// Ages and times of day belong to the children and the schedule; the engine still imports
// them from here.
export { ageEnMois } from "../children/ages";
export { timeToMinutes } from "../profile/plages";
