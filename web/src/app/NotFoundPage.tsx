import { useNavigate } from "react-router";
import { Button } from "../ui/Button";

// Fixed French in every language.
export function NotFoundPage() {
  const navigate = useNavigate();
  return (
    <div className="flex min-h-[60vh] flex-col items-center justify-center gap-4 text-center">
      <span role="img" aria-label="confusion bienveillante" className="text-[64px] leading-none">
        🤔
      </span>
      <h1 className="text-3xl text-primary">hum, cette page n'existe pas</h1>
      <p className="max-w-md text-muted-foreground">
        pas d'inquiétude, ça arrive. vous pouvez revenir sur vos pas et repartir depuis l'écran principal.
      </p>
      <Button onClick={() => navigate("/")}>retour à l'accueil</Button>
    </div>
  );
}
