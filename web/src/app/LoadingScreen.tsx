import { useTranslation } from "react-i18next";
import { BrandMark } from "../ui/BrandMark";
import { Spinner } from "../ui/Spinner";

export function LoadingScreen() {
  const { t } = useTranslation();
  return (
    // The mark stands where the page's first frame drew it (index.html), the progress below.
    <div className="flex min-h-screen flex-col items-center justify-center gap-4 text-muted-foreground">
      <BrandMark size={88} />
      <div className="flex h-6 items-center gap-3">
        <Spinner />
        <span>{t("common.loading")}</span>
      </div>
    </div>
  );
}
