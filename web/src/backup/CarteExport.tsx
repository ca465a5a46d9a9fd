import { Download } from "lucide-react";
import { useState, type ReactNode } from "react";
import { Button } from "../ui/Button";
import { Card, CardDescription, CardFooter, CardHeader, CardTitle } from "../ui/Card";
import { toast } from "../ui/toast";
import { exportBackupZip } from "./archive";
import { ProgressionArchive } from "./ProgressionArchive";

interface CarteExportProps {
  title: ReactNode;
  description: ReactNode;
  buttonLabel: string;
  success: string;
  /** The error shown for a failed export. */
  failure: (error: unknown) => string;
  /** What the log says before a failure's error, e.g. "[SauvegardeSection] export failed:". */
  logPrefix: string;
  testId: string;
  /** What the progress line says before the percentage. */
  progressLabel: string;
}

/** The card that writes a backup archive where she chooses; a cancelled dialog says nothing. */
export function CarteExport({
  title,
  description,
  buttonLabel,
  success,
  failure,
  logPrefix,
  testId,
  progressLabel,
}: CarteExportProps) {
  const [exporting, setExporting] = useState(false);
  const [share, setShare] = useState<number | null>(null);

  async function exporter() {
    setExporting(true);
    try {
      if (await exportBackupZip(undefined, setShare)) toast.success(success);
    } catch (error) {
      console.error(logPrefix, error);
      toast.error(failure(error));
    } finally {
      setExporting(false);
      setShare(null);
    }
  }

  return (
    <Card>
      <CardHeader>
        <CardTitle>{title}</CardTitle>
        <CardDescription>{description}</CardDescription>
      </CardHeader>
      <CardFooter className="flex-wrap gap-4">
        <Button icon={<Download aria-hidden className="size-5" />} loading={exporting} onClick={() => void exporter()} data-testid={testId}>
          {buttonLabel}
        </Button>
        <ProgressionArchive share={exporting ? share : null} label={progressLabel} testId={`${testId}-progress`} />
      </CardFooter>
    </Card>
  );
}
