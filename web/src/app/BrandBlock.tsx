import { useTranslation } from "react-i18next";
import { BrandMark } from "../ui/BrandMark";

export function BrandBlock() {
  const { t } = useTranslation();
  return (
    <div className="flex items-center gap-3 px-2">
      <BrandMark size={44} />
      <div className="flex flex-col">
        <span className="heading text-2xl leading-tight font-extrabold text-accent">grelune</span>
        <span className="text-xs text-muted-foreground">{t("nav.tagline")}</span>
      </div>
    </div>
  );
}
