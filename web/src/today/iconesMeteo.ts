import { CircleHelp, Cloud, CloudFog, CloudLightning, CloudRain, CloudSnow, CloudSun, Sun, type LucideIcon } from "lucide-react";
import type { IconeMeteo } from "./meteo";

/** The picture of each weather icon name the forecast gives. */
export const ICONES_METEO: Readonly<Record<string, LucideIcon>> = {
  sun: Sun,
  "cloud-sun": CloudSun,
  cloud: Cloud,
  "cloud-rain": CloudRain,
  "cloud-snow": CloudSnow,
  "cloud-fog": CloudFog,
  "cloud-lightning": CloudLightning,
  question: CircleHelp,
} satisfies Record<IconeMeteo, LucideIcon>;
