import { useTranslation } from "../i18n";
import { cn } from "../ui/cn";
import { hexToRgba } from "./couleurs";
import { nomAfficheTheme } from "./nomTheme";
import { useThemesMaterielStore } from "./stores";

export interface ThemeAvatarProps {
  themeId?: string | null;
  /** Side in pixels; without it the square fills its container. */
  size?: number;
  className?: string;
  rounded?: "lg" | "md";
}

/** A square with the theme's emoji on its colour; a box on the neutral surface without a theme. */
export function ThemeAvatar({ themeId, size, className, rounded = "lg" }: ThemeAvatarProps) {
  const { t } = useTranslation();
  const theme = useThemesMaterielStore((state) => state.getById(themeId));
  const label = theme
    ? t("materiel.avatar.aria.theme", { theme: nomAfficheTheme(theme, t), defaultValue: "avatar — {{theme}}" })
    : t("materiel.avatar.aria.default", { defaultValue: "avatar — objet" });
  return (
    <div
      role="img"
      aria-label={label}
      className={cn(
        "flex shrink-0 items-center justify-center overflow-hidden",
        rounded === "lg" ? "rounded-lg" : "rounded-md",
        !theme && "bg-secondary",
        !size && "h-full w-full",
        className,
      )}
      style={{
        ...(theme ? { backgroundColor: hexToRgba(theme.color, 0.18) } : {}),
        ...(size ? { width: size, height: size } : {}),
      }}
    >
      <span aria-hidden="true" className="leading-none" style={{ fontSize: size ? size * 0.45 : "3rem" }}>
        {theme?.emoji ?? "📦"}
      </span>
    </div>
  );
}
