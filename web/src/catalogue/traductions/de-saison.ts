import type { TraductionActivite } from './types';

// German texts of the seasonal activities, laid over the French records by id.

export const ACTS01: TraductionActivite = {
  titre: "Familienfotos an der Wand",
  materiel_texte: "Familienfotos, Klarsichthüllen, Klebeband",
  deroule: "1. Die Eltern gleich in den ersten Tagen um ein oder zwei Familienfotos bitten: Eltern, Geschwister, Haustier.\n2. Jedes Foto in eine Klarsichthülle stecken und auf Augenhöhe der Kinder an die Wand kleben.\n3. Sich mit ein oder zwei Kindern vor die Wand setzen und die Personen benennen: „Da ist deine Mama, und das hier ist dein großer Bruder.“\n4. Jedes Kind auf seine Weise zeigen, benennen oder erzählen lassen, ohne zu drängen.\n5. Im Laufe des Tages zur Fotowand zurückkehren, wenn ein Kind Trost braucht, vor allem nach dem Abschied am Morgen.",
  benefices: "Die eigene Familie an der Wand zu sehen beruhigt das Kind in der Eingewöhnung und hilft ihm zu verstehen, dass Mama und Papa wiederkommen. Das Benennen vertrauter Menschen erweitert den Wortschatz und macht Lust aufs Sprechen.",
  variations: "Die Fotos in einem kleinen laminierten Album für unterwegs sammeln; Ein Foto vom Zuhause oder vom Kuscheltier dazuhängen; „Wer ist das?“ spielen und dabei ein Foto unter einem Tuch verstecken",
  conseils_securite: "Die Hüllen fest und außer Reichweite kleiner Münder anbringen: Eine abstehende Klebebandecke wird schnell abgerissen und in den Mund gesteckt. Die Eltern fragen, ob die anderen Familien ihre Fotos sehen dürfen.",
};

export const ACTS02: TraductionActivite = {
  titre: "Guten-Morgen-Lied mit Namen",
  materiel_texte: "Tamburin",
  deroule: "1. Sich im Kreis auf den Teppich setzen, die Babys auf dem Schoß eines Erwachsenen oder an ein Kissen gelehnt.\n2. Auf die Melodie von „Bruder Jakob“ singen: „Wo ist Leo? Wo ist Leo? Da ist er! Da ist er!“ und dabei der Reihe nach den Namen jedes Kindes einsetzen.\n3. Dem genannten Kind das Tamburin hinhalten, damit es selbst darauf schlägt, oder bei den Kleinsten sanft an seiner Stelle trommeln.\n4. Mit einer Strophe für das Kuscheltier oder für ein fehlendes Kind abschließen und zum Schluss gemeinsam „Guten Morgen, alle zusammen“ singen.",
  benefices: "Den eigenen Namen jeden Morgen gesungen zu hören gibt dem Kind seinen Platz in der Gruppe und erleichtert den Abschied nach dem Sommer. Das Ritual schafft verlässliche Orientierung und übt das Rhythmusgefühl.",
  variations: "Statt des Tamburins ein Tuch nehmen und das Kind darunter verschwinden und wieder auftauchen lassen; Abends eine Strophe zum Abschied singen; Auch die Farbe der Kleidung jedes Kindes mitsingen",
  conseils_securite: "Ein schüchternes Kind nie drängen: Es reicht, ihm vorzusingen – es macht mit, wenn es so weit ist. Neben den Ohren der Babys nur leise auf das Tamburin schlagen.",
};

export const ACTS03: TraductionActivite = {
  titre: "Handabdrücke nach der Sommerpause",
  materiel_texte: "Fingerfarbe oder Gouache, Pinsel, Papierbögen, Teller, Feuchttücher",
  deroule: "1. Die Farbe auf einem Teller anrühren, einen Bogen mit Namen und Datum des Kindes sowie Feuchttücher griffbereit legen.\n2. Die Farbe mit dem Pinsel auf die Handfläche des Kindes streichen und dabei beschreiben, wie es sich anfühlt: kalt, kitzelig.\n3. Die Hand flach auf das Papier legen, Finger für Finger andrücken und dann mit einem Schwung abheben: „Schau mal, deine Hand!“\n4. Die Hand sofort abwischen und das Kind seinen Abdruck betrachten lassen, ihn mit denen der anderen oder mit der Hand des Erwachsenen vergleichen.\n5. Trocknen lassen und aufbewahren, um im Juni den gleichen Abdruck noch einmal zu machen und zu sehen, wie sehr die Hand gewachsen ist.",
  benefices: "Ein datierter Handabdruck macht das Kind stolz und zeigt ihm und seinen Eltern, wie viel es im Laufe des Jahres gewachsen ist. Farbe auf der Haut ist außerdem ein intensives Sinneserlebnis.",
  variations: "Bei Babys und Krabbelkindern einen Fußabdruck machen; Den Abdruck mit ein paar Filzstiftstrichen in einen Igel oder Baum verwandeln; Alle Hände der Gruppe auf einem großen Willkommensplakat sammeln",
  conseils_securite: "Nur abwaschbare, ungiftige Farbe für Kleinkinder verwenden und das Handgelenk der Babys festhalten, da sie die Hand schnell zum Mund führen. Bei Neurodermitis vorher an einer kleinen Stelle ausprobieren.",
};

export const ACTS04: TraductionActivite = {
  titre: "Sommer-Erinnerungskiste",
  materiel_texte: "Schuhkarton, Muscheln, Strohhut, Sonnenbrille, Strandtuch, Urlaubsfotos",
  deroule: "1. Sommerdinge in einer Kiste sammeln: große Muscheln, Strohhut, Sonnenbrille, Strandtuch und Urlaubsfotos, die die Familien mitgebracht haben.\n2. Die Kiste vor den Kindern im Sitzkreis öffnen und die Dinge langsam einzeln herausholen, damit es spannend bleibt.\n3. Anfassen, in der Hand wiegen, Hut oder Brille aufprobieren und in einer Muschel das Meer rauschen hören.\n4. Die Fotos jedes Kindes anschauen und es einladen zu erzählen oder zu zeigen: das Meer, die Berge, das Schwimmbad, Oma und Opa.\n5. Die Kiste schließen und ein paar Tage in der Ruheecke stehen lassen, damit die Kinder von sich aus darauf zurückkommen.",
  benefices: "Vertraute Dinge aus dem Sommer schlagen eine Brücke zwischen Urlaub und Rückkehr zur Tagesmutter. Anfassen und Erzählen helfen den Kindern, das Erlebte in Worte zu fassen.",
  variations: "Jede Familie um ein Urlaubsandenken bitten; Die Dinge in einem Beutel verstecken und ertasten lassen; Die Fotos in ein großes Ferienheft kleben",
  conseils_securite: "Nur Muscheln nehmen, die größer als eine Faust sind und keine scharfen Kanten haben, und den Kistenboden von Sandkörnern und Krümeln befreien: Was durch eine Klopapierrolle passt, kann ein Kind unter 3 Jahren verschlucken und daran ersticken.",
};

export const ACTS05: TraductionActivite = {
  titre: "Sprung ins Laub",
  materiel_texte: "Rechen, Plane, Eimer",
  deroule: "1. Eine Ecke im Garten oder Park mit trockenem Laub aussuchen und den Boden absuchen: keine Äste, keine Steine, keine Hundehaufen.\n2. Das Laub zu einem großen Haufen rechen; die Kinder helfen mit den Händen oder einem kleinen Rechen.\n3. Zeigen, wie man sich in den Haufen plumpsen lässt, dann darf jedes Kind hineinspringen, sich hineinlegen oder die Beine eingraben.\n4. Armvoll Blätter in die Luft werfen und lauschen, wie sie herunterrieseln und unter den Füßen rascheln.\n5. Zum Schluss das Laub auf der Plane sammeln und auf den Kompost oder unter die Hecke bringen.",
  benefices: "Springen, Rollen und Werfen im Laubhaufen fordern den ganzen Körper und das Gleichgewicht auf weichem Untergrund. Die Kinder entdecken die Geräusche, Gerüche und Farben des Herbstes.",
  variations: "Im Haufen ein Blatt von jeder Farbe suchen; Ein Kuscheltier im Laub verstecken und wiederfinden; Für Babys: sie an den Rand des Haufens setzen und Blätter auf ihre Beine regnen lassen",
  conseils_securite: "Den Haufen durchsuchen, bevor die Kinder hineinspringen (Stöcke, Dornen, Glas, Kot), und nur trockenes Laub nehmen: Ein nasser Haufen ist rutschig und schimmelt. Die Kleinsten im Blick behalten, sie stecken Blätter gern in den Mund.",
};

export const ACTS06: TraductionActivite = {
  titre: "Herbstschätze sortieren",
  materiel_texte: "Kastanien, Eicheln, Tannenzapfen, Herbstblätter, Schüsseln, Korb",
  deroule: "1. Vom Spaziergang einen Korb mit Kastanien, Eicheln, Tannenzapfen und Blättern mitbringen, abbürsten und trocknen lassen.\n2. Vier Schüsseln vor die Kinder stellen und in jede ein Beispiel legen: eine Kastanie, eine Eichel, einen Tannenzapfen, ein Blatt.\n3. Die Schätze im Korb mischen und die Kinder einladen, jedes Stück in die passende Schüssel zu legen.\n4. Gemeinsam zählen, was in jeder Schüssel liegt, und vergleichen: „Es sind mehr Kastanien als Tannenzapfen.“\n5. Danach nach Größe oder Farbe sortieren lassen, und jedes Kind darf seine Wahl erklären.",
  benefices: "Nach einem Merkmal sortieren und es dann wechseln schult die Beobachtung und erste Vorstellungen von Menge und Ordnung. Das Greifen kleiner Dinge verfeinert den Pinzettengriff.",
  variations: "Die Kastanien von der kleinsten bis zur größten aufreihen; Die Schätze durch den Schlitz einer Schachtel stecken; In einem Beutel das vom Erwachsenen genannte Stück ertasten",
  conseils_securite: "Kastanien und Eicheln sind nicht essbar und genau mundgerecht groß: Das Angebot nur Kindern über 3 Jahren machen, daneben bleiben, die Teile vorher und nachher zählen und am Ende Hände waschen. Stachelige Kastanienschalen aussortieren.",
};

export const ACTS07: TraductionActivite = {
  titre: "Herbstlaub-Fensterbild",
  materiel_texte: "Transparente Klebefolie, Klebeband, Herbstblätter, Korb",
  deroule: "1. Ein großes Rechteck Klebefolie zuschneiden und mit Klebeband ans Fenster kleben, die klebrige Seite zum Raum hin.\n2. Daneben einen Korb mit trockenen Blättern in allen Größen und Farben stellen.\n3. Zeigen, wie man ein Blatt zwischen Daumen und Zeigefinger nimmt und auf die klebrige Fläche drückt.\n4. Jedes Kind nach Lust und Laune gestalten lassen, dabei die Farben benennen und auf das leise Knistern der Folie hören.\n5. Mit einer zweiten Klebefolie abdecken, damit das Fensterbild hält und das Licht durchscheinen lässt.",
  benefices: "Ein Blatt greifen und auf eine klebrige Fläche drücken verfeinert Pinzettengriff und Auge-Hand-Koordination – ganz ohne Kleber und Pinsel. Im Gegenlicht entdecken die Kinder Farben und Blattadern.",
  variations: "Blütenblätter oder Grashalme dazunehmen; Die Klebefolie in Baum- oder Igelform schneiden; Für die Jüngsten: die Folie mit der klebrigen Seite nach oben flach auf den Boden legen",
  conseils_securite: "Nur trockene, saubere Blätter nehmen und Babys im Blick behalten, die sie in den Mund stecken. Die Folie gut befestigen, damit sie sich nicht löst und am Gesicht kleben bleibt.",
};

export const ACTS08: TraductionActivite = {
  titre: "Blättersammeln im Garten",
  materiel_texte: "Körbchen, Stoffbeutel, Lupe",
  deroule: "1. Jedem Kind ein Körbchen oder einen Stoffbeutel geben und in den Garten oder den nahen Park gehen.\n2. Unter verschiedenen Bäumen stehen bleiben und die Blätter anschauen, die noch hängen, und die, die schon gefallen sind.\n3. Blätter in verschiedenen Formen und Farben sammeln: gelb, rot, braun, noch grün.\n4. Ein Blatt mit der Lupe betrachten, die Adern mit dem Finger nachfahren und es zerknüllen, um es knistern zu hören.\n5. Zurück im Haus die Ausbeute ausbreiten und die schönsten Blätter zum Trocknen zwischen zwei dicke Bücher legen.",
  benefices: "Beim Sammeln erleben die Kinder den Wechsel der Jahreszeit mit allen Sinnen und beobachten die Natur vor der Haustür. Gehen, Bücken und Aufheben trainieren nebenbei das Gleichgewicht.",
  variations: "Mit Kindern über 3 Jahren auch Eicheln und Tannenzapfen sammeln; Ein Blatt so groß wie die eigene Hand suchen; Denselben Baum jeden Monat fotografieren",
  conseils_securite: "Den Weg vorher erkunden, verschmutzte Blätter und Pilze liegen lassen und nach der Rückkehr Hände waschen. Kinder, die noch alles in den Mund stecken, weder Beeren noch Samen sammeln lassen.",
};

export const ACTS09: TraductionActivite = {
  titre: "Kleine Riechdosen",
  materiel_texte: "Döschen mit Deckel, Zimtstange, Vanilleschote, Orange, Minze",
  deroule: "1. Vier oder fünf blickdichte Döschen mit je einem Küchenduft vorbereiten (Zimtstange, Vanilleschote, Orangenschale, frische Minze) und mit einem gelochten Deckel verschließen.\n2. Die Döschen nacheinander an die Nase des Kindes halten, ohne es zu drängen, und seine Reaktionen beobachten.\n3. Danach jedes Döschen öffnen, die Zutat zeigen und benennen, anfassen und aus der Nähe daran riechen.\n4. Mit den Größeren die Döschen mischen und suchen, welches wie die geschälte Orange vom Nachmittagsimbiss riecht.",
  benefices: "Vertraute Gerüche wahrnehmen und benennen weckt einen oft vergessenen Sinn und erweitert den Wortschatz. Ein schöner Einstieg in die Woche des Geschmacks – auch für Kinder, die nichts probieren mögen.",
  variations: "Jedem Döschen das Foto des Lebensmittels zuordnen; Gartendüfte wie frisch gemähtes Gras oder Lavendel erschnuppern; Die zwei gleich riechenden Döschen finden",
  conseils_securite: "Die Döschen fest verschließen, damit nichts verschluckt werden kann, keine ätherischen Öle verwenden und auf Pfeffer oder Chili verzichten, die die Nase reizen. Nach dem Anfassen der Gewürze Hände waschen.",
};

export const ACTS10: TraductionActivite = {
  titre: "Apfel-Verkostung",
  materiel_texte: "Äpfel, Messer, Schneidebrett, Reibe, Teller",
  deroule: "1. Drei oder vier Äpfel verschiedener Sorten waschen und ganz hinlegen: einen grünen säuerlichen, einen roten süßen, einen gelben.\n2. Jeden Apfel anfassen und daran riechen lassen, Farbe, Größe und Gewicht vergleichen.\n3. Außer Reichweite der Kinder dünne Spalten schneiden (für die Kleinsten den Apfel reiben) und je Sorte auf einen Teller legen.\n4. Die Sorten nacheinander probieren und den Geschmack in Worte fassen: süß, sauer, knackig, saftig, weich.\n5. Jedes Kind nach seinem Lieblingsapfel fragen, nie zum Probieren zwingen, und die Reste beim Nachmittagsimbiss essen.",
  benefices: "Mehrere Sorten derselben Frucht zu vergleichen verfeinert den Geschmackssinn und gibt Worte für das, was man schmeckt. Probieren ohne Zwang hilft misstrauischen Kindern, neue Lebensmittel zu entdecken.",
  variations: "Die gleiche Verkostung mit Birnen oder Karotten machen; Rohen und gekochten Apfel vergleichen; Mit geschlossenen Augen probieren und die Farbe raten",
  conseils_securite: "Unter 3 Jahren den Apfel reiben oder ohne Schale in sehr dünne Spalten schneiden: Rohe harte Stücke gehören zu den Lebensmitteln, an denen Kinder am häufigsten ersticken. Die Kinder sitzen während der ganzen Verkostung, das Messer bleibt außer Reichweite.",
};

export const ACTS11: TraductionActivite = {
  titre: "Selbst gemachtes Apfelmus",
  materiel_texte: "Äpfel, Zimt, Kochtopf, Kindermesser mit runder Spitze, Schneidebrett, Kartoffelstampfer, Schürzen",
  deroule: "1. Hände waschen, Schürzen anziehen und gemeinsam mit den Kindern die Äpfel waschen.\n2. Der Erwachsene schält die Äpfel und viertelt sie, die Kinder schneiden die Viertel mit dem Kindermesser auf dem Brett in Würfel.\n3. Die Stücke mit etwas Wasser und einer Prise Zimt in den Topf geben – vorher darf jedes Kind am Zimt schnuppern.\n4. Etwa 20 Minuten außer Reichweite köcheln lassen und aus sicherer Entfernung zuschauen, wie der Apfel weich wird.\n5. Wenn das Mus abgekühlt ist, darf jedes Kind seine Portion mit dem Stampfer zerdrücken und sie beim Nachmittagsimbiss essen.",
  benefices: "Zu sehen, wie aus rohem Obst Apfelmus wird, macht die Wirkung des Kochens greifbar. Schneiden und Stampfen trainieren Kraft und Geschicklichkeit der Hände.",
  variations: "Eine Birne oder Quitte dazugeben; Das Mus für die Jüngsten pürieren; Apfelmus mit und ohne Zimt vergleichen",
  conseils_securite: "Herd und Topf bleiben außer Reichweite der Kinder. Das Mus abkühlen lassen und die Temperatur mit dem Löffel prüfen, bevor es serviert wird.",
};

export const ACTS12: TraductionActivite = {
  titre: "Einen echten Kürbis bemalen",
  materiel_texte: "Kürbis, Gouache, dicke Pinsel, Schwämme, Wachstischdecke, Schürzen",
  deroule: "1. Boden oder Tisch mit einer Wachstischdecke abdecken, Schürzen anziehen und den gewaschenen, trockenen Kürbis in die Mitte legen.\n2. Den Kürbis zuerst anfassen lassen: die glatte oder hubbelige Schale, den harten Stiel, sein Gewicht beim Versuch, ihn hochzuheben.\n3. Zwei oder drei Farben auf Tellern anbieten, dazu dicke Pinsel und Schwämme.\n4. Die Kinder rundherum frei malen lassen und den Kürbis drehen, um noch unbemalte Stellen zu entdecken.\n5. Am Fenster trocknen lassen und den Kürbis dann zur Begrüßung der Eltern an den Eingang stellen.",
  benefices: "Auf einer runden Form zu malen verlangt, Bewegung und Pinsel anzupassen, und fördert so die Koordination. Den Kürbis zu betasten und anzuheben ist zusätzlich eine echte Sinneserfahrung.",
  variations: "Klebepunkte aufkleben statt zu malen; Für die Jüngsten: mit den Fingern malen; Mehrere kleine Zierkürbisse in verschiedenen Formen bemalen",
  conseils_securite: "Den Kürbis auf ein Geschirrtuch legen, damit er nicht wegrollt und auf Kinderfüße fällt. Abwaschbare, ungiftige Farbe verwenden und auf Finger im Mund achten.",
};

export const ACTS13: TraductionActivite = {
  titre: "Im Bauch des Kürbisses",
  materiel_texte: "Kürbis, Küchenmesser, Wanne, Löffel, Sieb, Tischdecke",
  deroule: "1. Außer Reichweite der Kinder oben einen Deckel aus dem Kürbis schneiden und das Messer sofort wegräumen.\n2. Den offenen Kürbis in eine Wanne auf eine Tischdecke stellen und die Kinder einladen, ins Innere zu schauen und daran zu riechen.\n3. Die Hände in das faserige Fruchtfleisch tauchen, daran ziehen, es zerdrücken und Worte finden: Das klebt, das ist nass, das ist kalt.\n4. Mit den Fingern oder einem Löffel nach den Kernen suchen und sie in ein Sieb legen.\n5. Die Kerne im Sieb abspülen und trocknen lassen, um sie im Frühling zu säen oder den Vögeln zu schenken.",
  benefices: "Das glitschige Fruchtfleisch und die rutschigen Kerne sind ein sehr intensives Tasterlebnis, das manche Kinder lieben und andere erst mit der Fingerspitze erkunden. Dabei entdecken sie auch, woher Samen kommen.",
  variations: "Zaghaften Kindern einen Löffel anbieten; Die gesammelten Kerne zählen; Das Fruchtfleisch für die Suppe zum Mittagessen aufheben",
  conseils_securite: "Nur der Erwachsene hantiert mit dem Messer. Rohe Kürbiskerne sind für die Kleinen genau mundgerecht: Die Münder ständig im Blick behalten und die Kerne nach dem Spiel nie in Reichweite liegen lassen.",
};

export const ACTS14: TraductionActivite = {
  titre: "Kürbissuppe in der Spielküche",
  materiel_texte: "Kinderküche, Kochtopf, Schöpfkelle, Schüsseln, Zierkürbisse, Schürzen",
  deroule: "1. Die Spielküche mit einem großen Topf, einer Schöpfkelle, Schüsseln und ein paar Zierkürbissen herrichten.\n2. Die Kürbisse zeigen und benennen (Hokkaido, Butternut, Patisson) und erzählen, dass man im Herbst Suppe daraus kocht.\n3. Die Kinder „schälen“, „schneiden“, den Topf füllen, mit der Kelle umrühren und servieren lassen.\n4. Die angebotenen Schüsseln annehmen, zum Schein probieren und kommentieren: „Die ist aber heiß! Noch ein bisschen Salz?“\n5. Sich nach und nach zurückziehen, damit das Spiel unter den Kindern weitergeht, und dann gemeinsam aufräumen.",
  benefices: "Das Nachspielen der Erwachsenenküche hilft den Kindern, ihre Umwelt zu verstehen, und regt den Austausch untereinander an. Andere bedienen, warten, bis man dran ist, und die Kelle teilen – so werden erste soziale Regeln erlebbar.",
  variations: "Gemüse aus Stoff dazulegen; Die Ecke mit einer Waage in einen Herbstmarkt verwandeln; Danach eine echte Suppe kochen und beim Essen probieren",
  conseils_securite: "Zierkürbisse sind nicht essbar: Ausreichend große wählen und wegnehmen, wenn ein Kind hineinbeißen will. Prüfen, dass das Spielgeschirr weder gesprungen noch zu klein ist.",
};

export const ACTS15: TraductionActivite = {
  titre: "Fünf kleine Kürbisse",
  materiel_texte: "Orangefarbener Filz, Schere, Korb",
  deroule: "1. Vorab fünf Kürbisse aus orangefarbenem Filz ausschneiden und in einem Korb verstecken.\n2. Langsam aufsagen: „Fünf kleine Kürbisse hinten im Garten, einer rollt davon, die andern warten…“ und bei jeder Strophe einen Kürbis wegnehmen.\n3. Den Reim wiederholen und dabei an den Fingern einer Hand zählen, die sich einer nach dem anderen einklappen, bis: „Kein Kürbis mehr im Garten!“\n4. Dann die Kürbisse an die Kinder verteilen, damit sie sie rollen, hüpfen oder sich verstecken lassen, während der Reim von vorn beginnt.",
  benefices: "Wiederholung und Gesten helfen, den Reim zu behalten und mit dem Erwachsenen mitzusprechen. Bei jeder Strophe verschwindet ein Kürbis, so zählen die Kinder von fünf bis null.",
  variations: "Statt Kürbissen fünf Herbstblätter nehmen; Ein Kind bei jeder Strophe einen Kürbis wegnehmen lassen; Die Strophen flüstern und die letzte laut singen",
  conseils_securite: "",
};

export const ACTS16: TraductionActivite = {
  titre: "Laterne aus Seidenpapier",
  materiel_texte: "Plastikgläser, Seidenpapier, Bastelleim, dicke Pinsel, LED-Teelichter, Schnur",
  deroule: "1. Mit den Kindern Seidenpapier in mehreren Farben in Stücke reißen und in einer Schachtel sammeln.\n2. Einen Teil des Glases mit dem dicken Pinsel mit Leim bestreichen und das Kind seine Papierstücke daraufsetzen lassen.\n3. Weitermachen, bis das ganze Glas mit übereinanderliegenden Farben bedeckt ist, und zum Schluss noch einmal Leim darüberstreichen.\n4. Wenn der Leim trocken ist, einen Henkel aus Schnur um den Rand befestigen; die Knoten macht der Erwachsene.\n5. Ein LED-Teelicht in das Glas stellen, die Vorhänge zuziehen und die leuchtenden Farben bestaunen.",
  benefices: "Dünnes Papier reißen, auflegen und glatt streichen übt die Fingergeschicklichkeit. Die leuchtende Laterne im Halbdunkel schenkt einen ruhigen, staunenden Moment und stimmt auf den Laternenumzug ein.",
  variations: "Herbstblätter zwischen zwei Papierschichten legen; Für die Kleinsten einen Pappbecher nehmen; Sternförmige Klebepunkte dazukleben",
  conseils_securite: "Nur LED-Lichter, nie eine Flamme, und prüfen, dass das Batteriefach verschraubt ist: Eine verschluckte Knopfzelle ist ein schwerer Notfall. Lieber ein Kunststoffgefäß als ein Glas verwenden.",
};

export const ACTS17: TraductionActivite = {
  titre: "Kleiner Laternenumzug",
  materiel_texte: "Laternen, LED-Teelichter, Taschenlampen, Warnwesten",
  deroule: "1. Am späten Nachmittag, wenn es dämmert, Jacken und Mützen anziehen und die LED-Lichter in den Laternen einschalten.\n2. Ein kurzes Laternenlied lernen, etwa „Laterne, Laterne“ oder ein selbst erfundenes, und es einmal drinnen singen.\n3. Langsam hintereinander losgehen, die Laterne in der Hand: durch den dunklen Flur, in den Garten oder den Gehweg entlang.\n4. Ab und zu stehen bleiben, die Laternen hochhalten, singen, die Lichter der anderen und die ersten Sterne anschauen.\n5. Zurück ins Warme gehen und alle leuchtenden Laternen auf ein Regal stellen, um das gemeinsame Lichtermeer zu bewundern.",
  benefices: "Gemeinsam singend mit dem eigenen Licht unterwegs zu sein schafft eine starke Erinnerung und ein echtes Gruppengefühl. In vertrauter Begleitung verlieren die Kinder die Angst vor der Dunkelheit.",
  variations: "Den Umzug bei geschlossenen Rollläden durchs Haus machen; Die Eltern beim Abholen zum Mitlaufen einladen; An jede Laterne ein Glöckchen binden",
  conseils_securite: "Nur LED-Lichter. Draußen Warnwesten tragen lassen, auf dem Gehweg bleiben, die Jüngsten an die Hand nehmen und die Kinder beim Losgehen und bei der Rückkehr zählen.",
};

export const ACTS18: TraductionActivite = {
  titre: "Schattentheater mit Taschenlampe",
  materiel_texte: "Taschenlampe, Bettlaken, Tierfiguren aus Pappe, Holzstäbchen",
  deroule: "1. Ein weißes Laken zwischen zwei Stühle spannen oder auf eine helle Wand leuchten und den Raum abdunkeln.\n2. Mit der Lampe zuerst den Schatten der Hand zeigen, dann den von ausgeschnittenen Tierfiguren, die auf Stäbchen geklebt sind.\n3. Eine einfache Geschichte erzählen, zum Beispiel von einem Igel, der ein Winterquartier sucht, und dabei die Schatten bewegen.\n4. Die Kinder einladen, hinter dem Laken die Figuren zu führen, während ein anderes Kind mit dem Erwachsenen die Lampe hält.\n5. Mit dem Abstand spielen: Der Schatten wird größer, wenn man näher an die Lampe geht, und kleiner, wenn man sich entfernt.",
  benefices: "Schatten fesseln die Kinder und laden sie ein zu erzählen, zu fantasieren und in Rollen zu schlüpfen. Spielerisch entdecken sie den Zusammenhang zwischen Licht, Gegenstand und Schatten.",
  variations: "Schatten mit den Händen und dem ganzen Körper machen; Das Tier hinter dem Laken erraten; Alltagsgegenstände wie eine Gabel oder ein Sieb nehmen",
  conseils_securite: "Stäbchen mit abgerundeten Enden verwenden und die Figuren gut festkleben. Nie in die Augen leuchten und für Kinder, denen die Dunkelheit Angst macht, ein Nachtlicht anlassen.",
};

export const ACTS19: TraductionActivite = {
  titre: "Tannenbaum mit Klebepunkten",
  materiel_texte: "Klebepunkte, grünes Papier, Schere, Filzstifte",
  deroule: "1. Einen großen Tannenbaum auf grünes Papier zeichnen und ausschneiden, einen pro Kind oder einen für die ganze Gruppe an der Wand.\n2. Bögen mit runden Klebepunkten und Sternstickern hinlegen und für die Jüngsten den Rand jedes Aufklebers etwas anheben.\n3. Zeigen, wie man einen Klebepunkt mit den Fingerspitzen ablöst und auf einen Ast klebt: „Eine Kugel für den Baum!“\n4. Jedes Kind nach Lust schmücken lassen, die Kugeln zählen, die Farben benennen und den Stern ganz oben aufkleben.\n5. Die Bäume im Eingang aufhängen oder den Eltern für zu Hause mitgeben.",
  benefices: "Klebepunkte ablösen und aufkleben verfeinert den Pinzettengriff und die Genauigkeit der Bewegung. Jedes Kind gestaltet eine festliche Dekoration, auf die es stolz ist.",
  variations: "Statt Klebepunkten Korken in Farbe tauchen und stempeln; Wollfäden als Girlande aufkleben; Einen großen gemeinsamen Baum an der Tür schmücken",
  conseils_securite: "Klebepunkte bleiben leicht an den Fingern hängen und werden schnell verschluckt: Bei Kindern unter 3 Jahren daneben bleiben und heruntergefallene sofort aufheben.",
};

export const ACTS20: TraductionActivite = {
  titre: "Zimtplätzchen zu Weihnachten",
  materiel_texte: "Weizenmehl (Gluten), Butter, Zucker, 1 Ei, Milch, Zimt, Rührschüssel, Nudelholz, Ausstechformen, Backblech",
  deroule: "1. Hände waschen, Schürzen anziehen und abwechselnd 250 g Mehl, 125 g weiche Butter, 80 g Zucker, ein Ei und 1 TL Zimt in eine Schüssel geben.\n2. Den Teig mit den Händen kneten, bis eine Kugel entsteht, und etwas Milch zugeben, falls er bröselt.\n3. Den Teig reihum auf der bemehlten Arbeitsfläche ausrollen und dann Formen ausstechen.\n4. Die Plätzchen aufs Blech legen und außer Reichweite der Kinder 10 bis 12 Minuten bei 180 °C backen.\n5. Abkühlen lassen, am Zimt schnuppern und ein paar Plätzchen probieren, die anderen als Geschenk aufheben.",
  benefices: "Abmessen, Schütten, Kneten und Ausstechen sprechen alle Sinne an und fördern die Feinmotorik. Die Kinder sehen, wie sich der Teig verwandelt, und teilen, was sie selbst gebacken haben.",
  variations: "Statt Zimt Orangenschale nehmen; Mit Puderzuckerguss verzieren; Plätzchen in Tannen- oder Sternform zum Aufhängen backen",
  conseils_securite: "Allergene: Gluten (Weizenmehl), Milch und Butter, Ei. Vor dem Start die Allergien der anwesenden Kinder prüfen. Backofen und heißes Blech sind Sache des Erwachsenen, und der rohe Teig mit Ei wird nicht genascht.",
};

export const ACTS21: TraductionActivite = {
  titre: "Glöckchen-Orchester",
  materiel_texte: "Schellenbänder, Glöckchen, Lautsprecher",
  deroule: "1. Schellenbänder für Handgelenk oder Knöchel und Glöckchen zum Halten verteilen.\n2. Erst leise, dann laut und dann gar nicht mehr schütteln und die Kinder nachmachen lassen.\n3. Ein Weihnachtslied abspielen und im Takt mitspielen, im Sitzen oder Stehen; wer schon läuft, tanzt dazu.\n4. Stopptanz spielen: Wenn die Musik aufhört, erstarren alle und die Schellen schweigen.\n5. Zum Schluss flüstern und die Instrumente einzeln in eine Kiste legen, um zur Ruhe zu kommen.",
  benefices: "Schütteln und den Klang im richtigen Moment stoppen fördern Hören, Rhythmusgefühl und Körperbeherrschung. Das Klingeln der Schellen schafft schon für die Kleinsten eine festliche Stimmung.",
  variations: "Ein Glöckchen in einer Socke verstecken und nach Gehör finden; Abwechselnd ganz leise und ganz laut spielen; Ein gesungenes Kinderlied ohne Aufnahme begleiten",
  conseils_securite: "Vor jedem Einsatz prüfen, dass die Schellen fest angenäht oder vernietet sind: Lose Schellen werden verschluckt. Ein Baby nie allein mit einem Schellenband lassen.",
};

export const ACTS22: TraductionActivite = {
  titre: "Geschenke für die Kuscheltiere",
  materiel_texte: "Zeitungspapier, Geschenkpapier, Klebeband, leere Schachteln, Kuscheltiere",
  deroule: "1. Leere Schachteln, Zeitungspapier oder gebrauchtes Geschenkpapier und schon abgeschnittene Klebestreifen bereitlegen, die am Tischrand kleben.\n2. Erklären, dass die Kuscheltiere ein Geschenk bekommen, und mit den Kindern für jede Schachtel ein kleines Spielzeug aussuchen.\n3. Jedem Kind helfen, die Schachtel aufs Papier zu legen, die Ränder umzuschlagen und die Klebestreifen anzudrücken – perfekt muss es nicht sein.\n4. Die Päckchen den im Kreis sitzenden Kuscheltieren überreichen und dann mit gespielter Überraschung auspacken: „Oh, ein Ball!“\n5. Mit vertauschten Rollen noch einmal spielen: Jetzt macht das Kuscheltier dem Kind ein Geschenk.",
  benefices: "Einpacken und Auspacken erfordern Geschick und Geduld, und das Nachspielen der Vorfreude hilft, diese gefühlsreiche Zeit zu verarbeiten. Dem eigenen Kuscheltier etwas zu schenken heißt schon, an andere zu denken.",
  variations: "Für die Kleinsten in ein geknotetes Tuch einwickeln; Das Spielzeug durch das Papier ertasten und raten; Alle Päckchen unter einen Tannenbaum aus Pappe legen",
  conseils_securite: "Nach dem Spiel weder Band noch Schnur in Reichweite lassen: nie um den Hals und nie im Bett. Keine Heftklammern und kein Glitzerpapier verwenden, auf dem gern herumgekaut wird.",
};

export const ACTS23: TraductionActivite = {
  titre: "Königskrone zum Verzieren",
  materiel_texte: "Goldkarton, Klebepunkte, Filzstifte, Glanzpapier, Tacker",
  deroule: "1. Vorab gezackte Streifen aus gold- oder gelbfarbenem Karton zuschneiden, etwas länger als der Kopfumfang jedes Kindes.\n2. Klebepunkte, dicke Filzstifte und Stücke Glanzpapier zum Verzieren anbieten.\n3. Jedes Kind frei gestalten lassen, dabei Farben und Formen benennen, und innen seinen Namen hineinschreiben.\n4. Die Krone am Kopf des Kindes anpassen und mit Klebeband oder mit Heftklammern schließen, deren Spitzen nach außen zeigen.\n5. Die Kronen beim Galette-Essen am Nachmittag tragen und ein Foto vom Königshof machen.",
  benefices: "Das eigene Festaccessoire zu gestalten regt die Kreativität und die Feinmotorik an. Die Krone zu tragen macht das Kind stolz und lädt zum Rollenspiel ein.",
  variations: "Federn oder Glitzersticker aufkleben; Für die Kleinsten eine Krone aus weicherem Papier basteln; Auch eine Krone für das Kuscheltier machen",
  conseils_securite: "Nur der Erwachsene bedient den Tacker und prüft, dass keine Spitze zum Kopf hin absteht. Die Krone vor dem Mittagsschlaf abnehmen.",
};

export const ACTS24: TraductionActivite = {
  titre: "Galette des Rois mit Apfel",
  materiel_texte: "2 Rollen Butterblätterteig aus Weizenmehl (Gluten), Apfelmus, 1 Ei, Milch, Backpinsel, Gabel, Backblech",
  deroule: "1. Hände waschen und eine erste Blätterteigrolle auf dem Backblech ausrollen.\n2. Die Kinder mit dem Löffel Apfelmus in der Mitte verstreichen lassen und dabei einen zwei Finger breiten Rand frei lassen.\n3. Den zweiten Teig darüberlegen, die Ränder mit den Fingerspitzen festdrücken und mit Eigelb bestreichen, das mit etwas Milch verquirlt ist.\n4. Mit dem Gabelrücken ein Rautenmuster ziehen und außer Reichweite der Kinder etwa 30 Minuten bei 200 °C backen.\n5. Die lauwarme Galette teilen: Wie in Frankreich üblich sagt das jüngste Kind mit verdeckten Augen, wer welches Stück bekommt.",
  benefices: "Beim Backen der Galette des Rois, des französischen Dreikönigskuchens, erleben die Kinder einen Januarbrauch und die Freude, Selbstgebackenes zu teilen. Verstreichen, Auflegen und Andrücken trainieren die Feinmotorik.",
  variations: "Birnenstückchen unter das Apfelmus mischen; Den König mit einer Kronenkarte unter einem Teller auslosen; Kleine Galettes für jedes Kind backen",
  conseils_securite: "In die Galette der Kleinsten keine Bohne oder Figur (fève) einbacken, Erstickungsgefahr: den König anders bestimmen. Allergene: Gluten (Weizen), Milch und Butter, Ei; die Allergien der anwesenden Kinder prüfen. Backofen und heißes Blech bleiben außer Reichweite.",
};

export const ACTS25: TraductionActivite = {
  titre: "König und Königin für einen Tag",
  materiel_texte: "Kronen, Umhänge, Tücher, Stuhl, Kissen, Spiegel",
  deroule: "1. Aus einem Stuhl und einem Kissen einen Thron bauen und eine Verkleidungskiste bereitstellen: Kronen, Umhänge, große Tücher.\n2. Jedes Kind sein Kostüm aussuchen lassen, ihm beim Anziehen helfen und sich im Spiegel anschauen.\n3. Jedes Kind der Reihe nach auf den Thron setzen, während die anderen den König oder die Königin mit einer Verbeugung begrüßen.\n4. Der König oder die Königin gibt einen einfachen Befehl, den alle ausführen: „Alle hüpfen!“, „Alle schlafen!“\n5. Den Herrscher wechseln, bis jedes Kind dran war, und dann die Kostüme in die Kiste räumen.",
  benefices: "Sich verkleiden und eine Rolle spielen erlaubt, einen anderen Platz auszuprobieren und sich vor der Gruppe zu behaupten. Einfache Anweisungen geben und befolgen übt Sprache und Zuhören.",
  variations: "Mit Musik als königlicher Festzug umherziehen; Stummen König spielen: Befehle nur mit Gesten; Auch die Kuscheltiere krönen",
  conseils_securite: "Keine Kordeln oder Bänder um den Hals: lieber Umhänge mit Klettverschluss oder Tücher, die nur über die Schultern gelegt werden. Prüfen, dass der Thron sicher steht.",
};

export const ACTS26: TraductionActivite = {
  titre: "Bunte Eiswürfel schmelzen",
  materiel_texte: "Eiswürfelform, Lebensmittelfarbe, Wanne, Pipetten, Handtuch",
  deroule: "1. Am Vortag eine Eiswürfelform mit Wasser füllen, das mit ein paar Tropfen Lebensmittelfarbe gefärbt ist, und ins Gefrierfach stellen.\n2. Ein Handtuch ausbreiten, eine flache Wanne daraufstellen und die Eiswürfel vor den Augen der Kinder hineinschütten.\n3. Die Eiswürfel anfassen, greifen und rutschen lassen und die Empfindungen benennen: kalt, glatt, hart, nass.\n4. Die Farbschlieren beobachten, die beim Schmelzen entstehen, und wie sich die Farben am Boden der Wanne mischen.\n5. Den Größeren lauwarmes Wasser in Pipetten geben, damit das Eis schneller schmilzt, und mit kaltem Wasser vergleichen.",
  benefices: "Beim Spiel mit Eis entdecken die Kinder die Kälte, den Übergang von fest zu flüssig und das Mischen von Farben. Sie beobachten, vergleichen und beschreiben, was sie sehen.",
  variations: "Blütenblätter oder Blätter in die Eiswürfel einfrieren; Die Eiswürfel draußen auf dem Schnee schmelzen lassen; Mit den bunten Eiswürfeln auf einem großen Bogen Papier malen",
  conseils_securite: "Große Eiswürfel machen, die ein Baby nicht ganz in den Mund stecken kann, und daneben bleiben. Langen Hautkontakt mit dem Eis vermeiden, Hände abtrocknen und die Wanne nach dem Spiel gleich ausleeren.",
};

export const ACTS27: TraductionActivite = {
  titre: "Der Pinguinmarsch",
  materiel_texte: "Bettlaken, Bälle, Matte",
  deroule: "1. Ein weißes Laken als Eisscholle ausbreiten und ein Bild von watschelnden Pinguinen zeigen.\n2. Wie sie laufen: Arme eng am Körper, Füße auseinander, von rechts nach links schaukeln, dann auf dem Bauch über die Scholle rutschen.\n3. Einen kleinen Ball zwischen die Knie klemmen und mit Trippelschritten vorwärtsgehen, ohne ihn zu verlieren – wie der Pinguin, der sein Junges schützt.\n4. Zum Schluss kuscheln sich alle in der Mitte der Scholle eng zusammen, um sich zu wärmen, wie die Kolonie im eisigen Wind.",
  benefices: "Schaukelnd in kleinen Schritten gehen und einen Ball tragen, ohne ihn zu verlieren, trainieren Gleichgewicht und Koordination. Durch Nachahmen lernen die Kinder ein Tier aus der Kälte kennen.",
  variations: "Als Pinguin eine Linie auf dem Boden entlanglaufen; Ein Pinguin-Wettrutschen auf dem Bauch machen; Für Babys: sie auf dem Schoß des Erwachsenen hin und her schaukeln",
  conseils_securite: "Platz schaffen und barfuß oder in rutschfesten Hausschuhen spielen. Auf Fliesen das Laken auf eine Matte legen, damit es nicht rutscht.",
};

export const ACTS28: TraductionActivite = {
  titre: "Im Eis gefangene Schätze",
  materiel_texte: "Gefrierdose, Spielfiguren, Wanne, Pipetten, Löffel, grobes Salz, Handtuch",
  deroule: "1. Am Vortag Spielfiguren in eine große, mit Wasser gefüllte Dose legen und ins Gefrierfach stellen.\n2. Den Eisblock in eine Wanne auf einem Handtuch stürzen und die Kinder die gefangenen Schätze entdecken lassen.\n3. Pipetten, Löffel und Becher mit lauwarmem Wasser geben, um das Eis rund um die Figuren zu schmelzen.\n4. Eine Prise grobes Salz darüberstreuen und die kleinen Mulden beobachten, die entstehen.\n5. Jeden befreiten Schatz feiern, benennen und bis zum Ende des Spiels in einem Korb in Sicherheit bringen.",
  benefices: "Herauszufinden, wie man ein Spielzeug aus dem Eis befreit, bringt das Kind dazu, Lösungen auszuprobieren, zu beobachten und zu vergleichen. Pipetten und Löffel verfeinern die Geschicklichkeit der Hände.",
  variations: "Das Wasser vor dem Einfrieren färben; Die Schätze für ein längeres Spiel in mehreren Schichten einfrieren; Naturschätze wie Tannenzapfen einfrieren",
  conseils_securite: "Bei Kindern unter 3 Jahren nur Figuren, die zu groß sind, um durch eine Klopapierrolle zu passen. Das Salz bleibt in der Hand des Erwachsenen, weg von Augen und Mund, und nach dem Spiel waschen sich alle die Hände.",
};

export const ACTS29: TraductionActivite = {
  titre: "Schneemann aus Watte",
  materiel_texte: "Watte, Bastelleim, Pinsel, schwarzes Papier, Klebepunkte, Wolle",
  deroule: "1. Drei übereinanderliegende Kreise auf einen Bogen schwarzes Papier zeichnen – das ist der Schneemann.\n2. Reihum mit dem Pinsel Leim in einen Kreis streichen.\n3. Zeigen, wie man einen Wattebausch auseinanderzupft und auf den Leim legt, dann das Kind die Kreise füllen lassen.\n4. Klebepunkte für Augen und Knöpfe und einen Wollfaden als Schal dazukleben.\n5. Ein paar Flocken Watte rundherum verteilen und die Schneemänner nebeneinander aufhängen.",
  benefices: "Die weiche, leichte Watte zupfen und aufkleben beschäftigt die Finger und fühlt sich angenehm an. Jedes Kind baut seinen Schneemann, auch wenn es draußen nicht schneit.",
  variations: "Weiße Farbe mit einem Wattebausch in einer Wäscheklammer auftupfen; Statt Watte gerissenes weißes Papier nehmen; Auf einem großen Bogen eine gemeinsame Schneelandschaft gestalten",
  conseils_securite: "Auf Kinder achten, die Watte in den Mund stecken: Sie kann im Hals stecken bleiben. Den Leim nach Gebrauch wegräumen.",
};

export const ACTS30: TraductionActivite = {
  titre: "Crêpeteig mit vielen Händen",
  materiel_texte: "Weizenmehl (Gluten), Eier, Milch, Butter, Rührschüssel, Schneebesen, Schöpfkelle, Crêpepfanne",
  deroule: "1. Hände waschen und 250 g Mehl in die Schüssel geben; jedes Kind schüttet seinen Löffel dazu.\n2. Vier Eier in einer eigenen Schale aufschlagen, dabei jedem Kind helfen, das Ei am Rand anzuschlagen, und sie dann in eine Mulde im Mehl gießen.\n3. Reihum mit dem Schneebesen rühren und nach und nach 500 ml Milch dazugießen, bis der Teig glatt ist.\n4. 50 g geschmolzene Butter unterrühren, den Teig ruhen lassen und dann die Crêpes in der Pfanne backen, während die Kinder mit Abstand zuschauen.\n5. Die lauwarmen Crêpes probieren, pur oder mit etwas Zucker oder Marmelade.",
  benefices: "Ein Ei aufschlagen, Milch dazugießen und rühren sind Handgriffe der Großen, die Genauigkeit und Aufmerksamkeit verlangen. Zu sehen, wie aus flüssigem Teig ein Crêpe wird, fasziniert die Kinder und lässt sie den französischen Crêpe-Brauch im Februar (Chandeleur) erleben.",
  variations: "Kleine dicke Pfannkuchen backen – gut zum Festhalten; Den Teig vor und nach dem Ruhen vergleichen; Die Crêpes mit selbst gemachtem Apfelmus füllen",
  conseils_securite: "Allergene: Gluten (Weizenmehl), Ei, Milch und Butter; die Allergien der anwesenden Kinder prüfen. Pfanne, Herd und roher Teig bleiben außer Reichweite: Die Kinder schauen im Sitzen und weit weg vom Herd zu, und die Temperatur der Crêpes wird vor dem Servieren geprüft.",
};

export const ACTS31: TraductionActivite = {
  titre: "Die kleine Crêperie",
  materiel_texte: "Filz, Spielpfannen, Pfannenwender, Teller, Tafel, Schürzen",
  deroule: "1. Gelbe Filzscheiben als Crêpes ausschneiden und andersfarbige für die Beläge: Erdbeere, Schokolade, Banane.\n2. Die Crêperie mit Spielpfannen, Pfannenwendern, Tellern und einer Tafel einrichten, auf die die Speisekarte gemalt wird.\n3. Die Rollen verteilen: ein Crêpe-Bäcker, der die Crêpes wendet, ein Kellner, der die Bestellung aufnimmt, Gäste, die bestellen.\n4. Die Bestellung bis zum Ende durchspielen: „Ich hätte gern einen Crêpe mit Schokolade!“ – „Kommt sofort!“ – „Danke!“\n5. Die Rollen tauschen, damit jedes Kind einmal Bäcker, Kellner und Gast ist.",
  benefices: "Bestellen, Bedienen und Bedanken üben Alltagssprache und Höflichkeitsformen. Beläge und Bestellungen zuzuordnen trainiert Gedächtnis und Aufmerksamkeit.",
  variations: "Für die Größeren eine Kasse und Münzen aus Pappe dazunehmen; Die Filz-Crêpes hochwerfen und mit der Pfanne auffangen; Danach ein Bilderbuch über Pfannkuchen anschauen",
  conseils_securite: "Prüfen, dass Filzteile und Spielgeschirr zu groß sind, um verschluckt zu werden.",
};

export const ACTS32: TraductionActivite = {
  titre: "Reim vom hüpfenden Crêpe",
  materiel_texte: "Gelbes Tuch, Spielpfanne",
  deroule: "1. Ein zu einer Kugel gerolltes gelbes Tuch in einer Spielpfanne zeigen: Das ist der Crêpe.\n2. Rhythmisch einen kleinen Reim sprechen: „Ein Crêpe in der Pfanne, ich lass ihn hüpfen … hopp! Schon ist er gewendet!“, und beim „hopp“ das Tuch nach oben werfen.\n3. Jedes Kind den Crêpe hochwerfen und das langsam herabschwebende Tuch auffangen lassen und den Reim mit ihm wiederholen.\n4. Das Tempo wechseln, ganz langsam, ganz schnell, dann ganz hoch, bis der Crêpe auf dem Kopf des Erwachsenen landet.",
  benefices: "Das wiederholte, erwartete Spiel bringt das Kind dazu, den Reim mit dem Erwachsenen zu sprechen und das „hopp“ vorwegzunehmen. Ein langsam fallendes Tuch hochwerfen und fangen können schon die Jüngsten.",
  variations: "Den Crêpe zu zweit mit der Pfanne hochwerfen; Statt des Tuchs einen Crêpe aus Filz nehmen; Den Reim sprechen und dabei Babys auf dem Schoß wiegen",
  conseils_securite: "",
};

export const ACTS33: TraductionActivite = {
  titre: "Maske aus einem Pappteller",
  materiel_texte: "Pappteller, Farbe, Pinsel, Federn, Klebepunkte, Holzstäbchen, Klebeband",
  deroule: "1. Vorab in jeden Teller zwei Augenlöcher schneiden, auf der richtigen Höhe für jedes Kind.\n2. Den Teller mit dem dicken Pinsel in ein oder zwei Farben anmalen und trocknen lassen.\n3. Mit Federn, Klebepunkten und Papierstreifen verzieren; jedes Kind sucht sich seine Figur aus: Löwe, Katze, Vogel, Clown.\n4. Seitlich ein Holzstäbchen mit Klebeband befestigen, um die Maske in der Hand zu halten.\n5. Sich mit der Maske im Spiegel anschauen und sie dann für den Faschingsumzug aufheben.",
  benefices: "Die eigene Maske zu gestalten und sich dahinter zu verstecken lädt ein, jemand anderes zu sein, und über die Verwandlung zu lachen. Malen und Kleben fördern die Feinmotorik.",
  variations: "Kindern mit Scheu vor verdecktem Gesicht eine Halbmaske basteln; Ohren aus Papier ankleben; Nur die Gesichtszüge der Figur mit dicken Filzstiften malen",
  conseils_securite: "Eine Maske am Stab braucht kein Gummiband um den Kopf. Nie eine Maske aufdrängen: Manche Kinder fürchten sich vor einem verdeckten Gesicht, sogar vor ihrem eigenen. Federn und Klebepunkte bei Kindern unter 3 Jahren im Blick behalten.",
};

export const ACTS34: TraductionActivite = {
  titre: "Faschingsumzug mit Musik",
  materiel_texte: "Kostüme, Masken, Rasseln, Tamburin, Lautsprecher, Luftschlangen",
  deroule: "1. Kostüme, die gebastelten Masken und die Instrumente hervorholen und jedes Kind sein Kostüm aussuchen lassen.\n2. Bei Bedarf einen Schnurrbart oder rote Bäckchen aufmalen, wenn das Kind und seine Eltern einverstanden sind.\n3. Schwungvolle Musik anmachen und mit den Instrumenten in der Hand als Umzug durchs Haus oder den Garten ziehen.\n4. Zwischendurch anhalten: tanzen, sich vorstellen („Ich bin ein Löwe!“), Luftschlangen werfen.\n5. Mit einem großen Kreistanz enden und dann beim Ausziehen der Kostüme zur Ruhe kommen.",
  benefices: "Der Umzug verbindet Rollenspiel, Bewegung und Musik und gibt jedem Kind die Gelegenheit, sich vor der Gruppe zu zeigen. Ein Fest, das die Kinder enger zusammenbringt.",
  variations: "Die Eltern beim Abholen zum Umzug einladen; Im Takt des Tamburins marschieren – mal langsam und mal schnell; Ein Gruppenfoto in Kostümen machen",
  conseils_securite: "Nur Kinderschminke verwenden und am Vortag am Handgelenk testen. Kein kleines Konfetti bei Kindern unter 3 Jahren und keine Luftschlangen aus der Sprühdose. Kostüme ohne Kordeln und in passender Länge, damit niemand stolpert.",
};

export const ACTS35: TraductionActivite = {
  titre: "Bad im Riesenkonfetti",
  materiel_texte: "Seidenpapier, Krepppapier, Schere, Wanne, Becher",
  deroule: "1. Aus Seiden- und Krepppapier großes Konfetti schneiden, so breit wie eine Erwachsenenhand, und eine große Wanne damit füllen.\n2. Die Kinder rund um die Wanne oder mitten hinein setzen und sie mit den Händen eintauchen, wühlen, knüllen und dem Rascheln lauschen lassen.\n3. Hände voll in die Luft werfen, damit es bunt regnet, und Becher füllen und ausleeren.\n4. Am Ende alles aufsammeln und spielen, wer die Wanne am schnellsten füllt.",
  benefices: "Das leichte Papier, das raschelt und davonfliegt, lässt neue Materialien und kräftige Farben entdecken. Greifen, Knüllen und Werfen schulen die Handgeschicklichkeit der Kleinsten.",
  variations: "Spielzeug unter dem Konfetti verstecken; Lange Krepppapierstreifen dazugeben; Mit den Größeren das Konfetti nach Farben sortieren",
  conseils_securite: "Nur großes Konfetti: Kleines Faschingskonfetti klebt am Gaumen fest und kann ein Baby ersticken. Bei den Kindern bleiben und angekaute Stücke wegnehmen; nasses Krepppapier färbt ab.",
};

export const ACTS36: TraductionActivite = {
  titre: "Linsen keimen lassen",
  materiel_texte: "Grüne Linsen, Watte, Untertassen, Sprühflasche",
  deroule: "1. Pro Kind eine Untertasse mit Watte auslegen und mit der Sprühflasche befeuchten – das Sprühen lieben die Kinder.\n2. Jedem eine Prise Linsen geben, die es einzeln und mit etwas Abstand auf die Watte legt.\n3. Die Untertassen ans Fenster stellen, jede mit dem Namen ihres kleinen Gärtners.\n4. Jeden Morgen etwas Wasser sprühen und beobachten: Der Samen quillt, ein weißer Keim kommt heraus, dann richtet sich ein grüner Stängel auf.\n5. Nach einer Woche die Pflänzchen vergleichen, mit einem Stäbchen messen und ein Foto für die Eltern machen.",
  benefices: "Zu sehen, wie aus einem Samen in wenigen Tagen eine Pflanze wird, macht den Kreislauf des Pflanzenlebens greifbar. Tägliches Beobachten übt Geduld und gibt Worte für die Veränderungen.",
  variations: "Auch Kressesamen säen; Eine Linse an der Wand eines Glases keimen lassen und die Wurzel beobachten; Das Pflänzchen jeden Tag in ein kleines Heft malen",
  conseils_securite: "Trockene Linsen sind klein und können eingeatmet werden: Bei Kindern unter 3 Jahren teilt der Erwachsene sie einzeln aus und zählt die übrigen. Die Keimlinge werden nicht gegessen.",
};

export const ACTS37: TraductionActivite = {
  titre: "Radieschen im Töpfchen säen",
  materiel_texte: "Anzuchttöpfe, Blumenerde, Radieschensamen, Schaufeln, Gießkanne, Wanne",
  deroule: "1. Draußen oder drinnen auf einer Tischdecke eine Wanne mit Erde, Anzuchttöpfe und kleine Schaufeln bereitstellen.\n2. Die Töpfe mit der Schaufel mit Erde füllen und dann sanft mit der flachen Hand andrücken.\n3. Mit dem Finger ein kleines Loch bohren und zwei oder drei Radieschensamen hineinlegen, die der Erwachsene einzeln austeilt.\n4. Mit etwas Erde bedecken und mit einer kleinen Gießkanne fein gießen.\n5. Die Töpfe in die Sonne stellen, täglich gießen und die Radieschen drei bis vier Wochen später ernten und probieren.",
  benefices: "Säen, Gießen und Ernten lassen die Kinder den ganzen Weg vom Samen bis auf den Teller erleben. Radieschen wachsen schnell – genau richtig für die Geduld der Kleinsten.",
  variations: "Kapuzinerkresse oder Bohnen säen; Die Töpfe vor dem Säen verzieren; Direkt in eine Gartenecke säen",
  conseils_securite: "Erde ohne Düngerzusatz verwenden und danach Hände waschen. Die Samen den Jüngsten einzeln geben, denn sie stecken sie in den Mund.",
};

export const ACTS38: TraductionActivite = {
  titre: "Graskopf mit grünen Haaren",
  materiel_texte: "Strumpfhose, Blumenerde, Grassamen, Gummiringe, Filzstifte, Untertassen",
  deroule: "1. Den Fuß einer alten Strumpfhose abschneiden und einen Löffel Grassamen hineingeben – das werden die Haare.\n2. Dann mit den Kindern Erde einfüllen, bis eine orangengroße Kugel entsteht, und oben zuknoten.\n3. Ein kleines Stück der Kugel herausziehen und mit einem Gummiring abbinden – das ist die Nase –, dann Augen und Mund mit Filzstift aufmalen.\n4. Den Kopf mit den Samen nach oben auf eine Untertasse setzen und kräftig gießen.\n5. Jeden Tag gießen: Nach einer Woche wachsen die Grashaare und können mit der Schere geschnitten werden.",
  benefices: "Eine Figur zu basteln, die zu wachsen beginnt, verbindet Gestalten und Naturbeobachtung. Die Kinder schließen ihren Graskopf ins Herz und gießen ihn jeden Tag.",
  variations: "Noch schneller wachsende Kressesamen nehmen; Zwei Ohren mit Gummiringen abbinden; Jedem Graskopf einen Namen geben",
  conseils_securite: "Gummiringe und Samen nicht in Reichweite der Jüngsten liegen lassen. Nach der Arbeit mit Erde Hände waschen.",
};

export const ACTS39: TraductionActivite = {
  titre: "Der Blumenladen",
  materiel_texte: "Stoffblumen, Vasen, Eimer, Körbe, Spielzeugwaage, Spielkasse",
  deroule: "1. Einen Stand mit Stoff- oder Papierblumen in Eimern und Vasen, einer Waage und einer Kasse aufbauen.\n2. Zuerst selbst den Verkäufer spielen, um es zu zeigen: den Kunden begrüßen, Blumen anbieten, Farben benennen.\n3. Ein Kind wird Verkäufer, die anderen sind Kunden, jedes mit einem Korb für seine Sträuße.\n4. Sträuße auf Wunsch zusammenstellen: „drei gelbe Blumen“, „eine rote und eine weiße“.\n5. Die Rollen tauschen und die Sträuße dann verschenken, an wen man möchte.",
  benefices: "Das Kaufladenspiel übt den Austausch im Alltag, Zahlen und Farben. Einen Strauß auf Wunsch zusammenzustellen trainiert Zuhören und Gedächtnis.",
  variations: "Auch Samentütchen und Töpfe verkaufen; Die Blumen vorher aus Krepppapier basteln; Draußen mit echten Wiesenblumen Blumenladen spielen",
  conseils_securite: "Prüfen, dass die Stoffblumen keinen sichtbaren Draht und keine abnehmbaren Kleinteile haben. Spielgeld aus Pappe groß genug machen, damit es nicht verschluckt wird.",
};

export const ACTS40: TraductionActivite = {
  titre: "Ostereiersuche nach Farben",
  materiel_texte: "Plastikeier, Körbchen, bunte Bänder",
  deroule: "1. Plastikeier in vier Farben im Garten verstecken: für die Jüngsten gut sichtbar, für die Größeren besser versteckt.\n2. An jedes Körbchen ein farbiges Band binden und jedem Kind oder jedem Team eine Farbe zum Suchen geben.\n3. Auf die Suche gehen: Jeder sammelt nur die Eier seiner Farbe und lässt die anderen für die anderen Kinder liegen.\n4. Sich treffen, die Eier in jedem Körbchen zählen und mit den Kindern die Farben prüfen.\n5. Die Eier öffnen, in denen ein kleines Bild oder ein Aufkleber steckt, und alles für eine zweite Runde wieder verstecken.",
  benefices: "Nur eine Farbe zu suchen verlangt, hinzuschauen, zu sortieren und sich zurückzuhalten, nicht alles einzusammeln. Laufen, Bücken und in Büschen Suchen bringen den ganzen Körper in Bewegung.",
  variations: "Bei Regen Eier aus Pappe drinnen verstecken; Jedes Ei dem Nest in seiner Farbe zuordnen; Auch Eier in verschiedenen Größen suchen",
  conseils_securite: "Den Garten vor dem Verstecken absuchen (giftige Pflanzen, Werkzeug, Löcher) und nur Eier verwenden, die zu groß zum Verschlucken sind. Keine Schokoladeneier für die Jüngsten: Sie enthalten Milch und manchmal Nüsse.",
};

export const ACTS41: TraductionActivite = {
  titre: "Ostereier mit Schwamm getupft",
  materiel_texte: "Karton, Schwämme, Wäscheklammern, Farbe, Teller, Schere",
  deroule: "1. Aus Karton große Eier ausschneiden, eines pro Kind, mit seinem Namen auf der Rückseite.\n2. Schwammstücke zuschneiden und in Wäscheklammern klemmen, damit man sie halten kann, ohne sich schmutzig zu machen.\n3. Zwei oder drei Farben auf Teller geben.\n4. Zeigen, wie man den Schwamm auf das Ei tupft, dann die Kinder gestalten, die Farbe wechseln und mischen lassen.\n5. Die trockenen Eier an einen Zweig in einer Vase hängen – ein Osterstrauß – oder ans Fenster.",
  benefices: "Tupfen verlangt, den Druck zu dosieren und zu zielen, und verfeinert so die Bewegung. Die Kinder sehen Mischfarben entstehen und schmücken das Haus für den Frühling.",
  variations: "Mit Korken oder halbierten Kartoffeln stempeln; Statt Farbe Seidenpapierstücke aufkleben; Gemeinsam ein Riesenei verzieren",
  conseils_securite: "Abwaschbare, ungiftige Farbe und Schürzen verwenden und auf Finger im Mund achten. Bröselnde Schwämme aussortieren.",
};

export const ACTS42: TraductionActivite = {
  titre: "Reim vom hüpfenden Häschen",
  materiel_texte: "Haarreifen mit Hasenohren, Tamburin",
  deroule: "1. Jedem Kind einen Haarreifen mit Hasenohren aufsetzen und sich alle im Kreis hinhocken wie in einem Bau.\n2. Leise ein Hasenlied singen, bekannt oder erfunden (etwa „Häschen in der Grube“), und dabei sanft über das Tamburin streichen; die Kinder bleiben ganz still.\n3. Beim Zeichen „Häschen, wach auf!“ hüpfen alle auf der Stelle oder durch den Raum, im Takt des Tamburins.\n4. Beim lautesten Tamburinschlag läuft jeder schnell zurück in seinen Bau und macht sich ganz klein – dann geht es von vorn los.",
  benefices: "Der Wechsel zwischen Stillhalten und Hüpfen auf ein Zeichen fördert Zuhören, Körperbeherrschung und Koordination. Der wiederholte Reim festigt den Wortschatz.",
  variations: "Wie ein Frosch oder ein Känguru hüpfen; Für die Kleinsten: an beiden Händen des Erwachsenen hüpfen; Karotten aus Stoff verstecken und in den Bau bringen",
  conseils_securite: "Möbel mit scharfen Kanten wegräumen und auf einem Teppich oder rutschfesten Boden hüpfen.",
};

export const ACTS43: TraductionActivite = {
  titre: "Eierhälften zusammensetzen",
  materiel_texte: "Plastikeier, Korb, Muffinform, Pompons",
  deroule: "1. Vor den Augen der Kinder Plastikeier in mehreren Farben öffnen und alle Hälften durcheinander in einen Korb legen.\n2. Zeigen, wie man zwei Hälften in derselben Farbe sucht und zusammensteckt, bis es leise klickt.\n3. Jedes Kind seine Eier schließen lassen und ihm helfen, mit beiden Händen zu drehen und zu drücken.\n4. Die fertigen Eier in eine Muffinform stellen, eines pro Mulde.\n5. Für die Geschickteren in manche Eier vor dem Schließen einen dicken Pompon stecken, der dann entdeckt wird.",
  benefices: "Zwei Hälften zuordnen und zusammenstecken kräftigen die Finger und die Koordination beider Hände und üben zugleich das Erkennen von Farben.",
  variations: "Hälften in verschiedenen Farben zu zweifarbigen Eiern zusammensetzen; Die Eier vom kleinsten bis zum größten ordnen; Die Eier vor dem Zusammensetzen im Raum verstecken",
  conseils_securite: "Stabile, ausreichend große Eier wählen: Eine gesprungene Hälfte zwickt oder schneidet, ein kleines Ei wird verschluckt. Nur Pompons nehmen, die nicht durch eine Klopapierrolle passen.",
};

export const ACTS44: TraductionActivite = {
  titre: "Fingerabdruck-Karte",
  materiel_texte: "Fotokarton, Fingerfarbe, Teller, Filzstifte, Feuchttücher",
  deroule: "1. Einen Bogen Fotokarton zu einer Karte falten, eine pro Kind und pro Person, der es danken möchte.\n2. Zwei oder drei Fingerfarben auf einen Teller geben.\n3. Den Zeigefinger des Kindes führen und Abdrücke im Kreis setzen: Sie werden zu Blütenblättern oder zu Luftballons eines Straußes.\n4. Danach die Stiele mit Filzstift malen – das Kind malt auf seine Weise – und ihm die Finger abwischen.\n5. Nach dem Diktat des Kindes ein paar Worte für den geliebten Menschen aufschreiben und ihm helfen, die Karte beim Abholen zu überreichen.",
  benefices: "Etwas Selbstgemachtes zu verschenken gibt dem Kind eine Möglichkeit, seine Zuneigung zu zeigen. Abdrücke mit der Fingerspitze zu setzen verfeinert die Bewegung.",
  variations: "Die ganze Hand als Herz abdrucken; Ein Foto des Kindes in die Karte legen; Je nach Familie eine Karte für Oma oder Opa oder eine Tante gestalten",
  conseils_securite: "Abwaschbare, ungiftige Farbe verwenden und auf Finger im Mund achten. An alle Familien denken: Das Kind entscheiden lassen, wem es seine Karte schenkt, ohne Mama und Papa vorauszusetzen.",
};

export const ACTS45: TraductionActivite = {
  titre: "Nudelkette zum Verschenken",
  materiel_texte: "Rohe Nudeln aus Weizen (Gluten), Schnürsenkel mit festem Ende, Farbe, Pinsel",
  deroule: "1. Am Vortag mit den Kindern dicke rohe Weizennudeln (Penne oder Rigatoni) anmalen und trocknen lassen.\n2. Eine Nudel ans Ende jedes Schnürsenkels knoten, damit die nächsten nicht herunterrutschen.\n3. Zeigen, wie man den Senkel am festen Ende hält, eine Nudel auffädelt und bis nach unten schiebt.\n4. Jedes Kind in seinem Tempo fädeln lassen, dabei die Farben benennen oder einem einfachen Muster folgen: eine rote, eine gelbe.\n5. Die Kette in passender Länge zuknoten und zum Verschenken in einen verzierten Umschlag stecken.",
  benefices: "Auffädeln verlangt, beide Hände zu koordinieren und ein kleines Loch zu treffen – eine gute Vorbereitung auf das Schreiben. Das Kind bastelt ein Geschenk, das es stolz überreicht.",
  variations: "Für die Jüngsten auf einen festen Strohhalm fädeln; Statt Nudeln dicke Holzperlen nehmen; Ein kürzeres Armband machen",
  conseils_securite: "Rohe Nudeln sind mundgerecht groß: ständig beaufsichtigen und am Ende nachzählen. Eine Kette wird wegen Strangulationsgefahr nie beim Mittagsschlaf und nie ohne Aufsicht getragen.",
};

export const ACTS46: TraductionActivite = {
  titre: "Mein Buch der liebsten Menschen",
  materiel_texte: "Familienfotos, Heft, Klebstoff, Filzstifte",
  deroule: "1. Ein paar Tage vorher jede Familie um Fotos der Menschen bitten, die dem Kind wichtig sind: Eltern, Großeltern, Geschwister, Patentante, Nachbarin.\n2. Sich mit dem Kind hinsetzen und die Fotos einzeln anschauen, das Kind darf jede Person benennen.\n3. Ein Foto pro Seite in ein kleines Heft kleben; das Kind drückt kräftig, damit es hält.\n4. Unter jedes Foto schreiben, was das Kind über die Person sagt: „Oma backt Kuchen.“\n5. Das Buch gemeinsam noch einmal anschauen und es dann in der Leseecke lassen, bevor es mit nach Hause geht.",
  benefices: "Über die Menschen zu sprechen, die es liebt, hilft dem Kind, Sätze rund um das zu bilden, was ihm wichtig ist. Das Buch wird zu einem tröstenden Begleiter, den es durchblättern kann, wenn es die Familie vermisst.",
  variations: "Die Seiten für die Kleinsten laminieren; Eine Seite für das Haustier ergänzen; Ein Gruppenbuch mit einer Seite pro Kind gestalten",
  conseils_securite: "Alle Familienformen respektieren, ohne etwas vorauszusetzen, und die Eltern um Erlaubnis bitten, bevor die Fotos gezeigt werden. Den Klebstoff nach Gebrauch wegräumen.",
};

export const ACTS47: TraductionActivite = {
  titre: "Umfüllen in der Wasserwanne",
  materiel_texte: "Wanne, Becher, Trichter, Siebe, Flaschen, Gießkannen, Handtücher",
  deroule: "1. Eine große Wanne im Schatten auf ein Handtuch stellen und ein paar Zentimeter hoch mit lauwarmem Wasser füllen.\n2. Becher, Trichter, Siebe, Flaschen und kleine Gießkannen rundherum bereitlegen.\n3. Die Kinder in Badeanzug oder Schwimmwindel frei gießen, füllen, ausleeren und beobachten lassen.\n4. Ihre Entdeckungen in Worte fassen: „Das Wasser läuft durch die Löcher“, „Die Flasche ist voll“.\n5. Am Ende die Wanne ausleeren und die Sachen in der Sonne trocknen lassen.",
  benefices: "Füllen und Ausleeren fördern Koordination, Genauigkeit und erste Mengenvorstellungen. Wasser beruhigt und fesselt, und jedes Kind forscht in seinem Tempo.",
  variations: "Schwimmendes und sinkendes Spielzeug dazugeben; Das Wasser mit Lebensmittelfarbe färben; Schwämme zum Ausdrücken dazulegen",
  conseils_securite: "Die Kinder nie aus den Augen lassen: Ein Kleinkind kann in wenigen Zentimetern Wasser ertrinken. Die Wanne gleich nach dem Spiel ausleeren, vor Sonne schützen (Hut, Sonnencreme, Schatten) und Wechselkleidung bereithalten.",
};

export const ACTS48: TraductionActivite = {
  titre: "Barfußpfad im Garten",
  materiel_texte: "Wannen, Kieselsteine, Schwämme, Holzspäne, Handtücher",
  deroule: "1. Vier oder fünf flache Wannen mit verschiedenen Materialien ins Gras stellen: lauwarmes Wasser, glatte Kiesel, nasse Schwämme, Holzspäne, frisch gemähtes Gras.\n2. Schuhe und Socken ausziehen und zum Eingewöhnen erst barfuß durchs Gras laufen.\n3. An der Hand durch jede Wanne gehen und sich Zeit zum Spüren nehmen: Das piekst, das ist weich, das ist kalt.\n4. Das Kind fragen, welches Material es am liebsten mag, und es den Pfad allein oder in anderer Reihenfolge wiederholen lassen.\n5. Mit einem Fußbad in klarem Wasser und Abtrocknen mit dem Handtuch enden.",
  benefices: "Barfuß über verschiedene Materialien zu gehen weckt die Fußsohlen, schult das Gleichgewicht und das Körpergefühl. Die Kinder lernen zu beschreiben, was sie spüren.",
  variations: "Mit den Größeren den Pfad mit geschlossenen Augen gehen; Eine Wanne mit Matsch dazustellen; Für Babys: sie tragen und nur die Füße eintauchen",
  conseils_securite: "Das Gras vorher absuchen (Bienen, Disteln, Kot, Unrat) und bei den Wasserwannen bleiben. Nicht barfuß auf heißem Boden: morgens oder im Schatten spielen.",
};

export const ACTS49: TraductionActivite = {
  titre: "Sandkuchen mit Förmchen",
  materiel_texte: "Sandkasten, Eimer, Schaufeln, Rechen, Sandförmchen, Gießkanne",
  deroule: "1. Den Sand mit der Gießkanne anfeuchten: Nass lässt er sich formen, trocken rieselt er durch die Finger.\n2. Eimer, Schaufeln, Rechen und Förmchen in verschiedenen Formen anbieten: Stern, Muschel, Schildkröte.\n3. Zeigen, wie man das Förmchen füllt, mit der flachen Schaufel festklopft, mit Schwung umdreht und vor dem Abheben daraufklopft.\n4. Die Kinder allein oder zusammen bauen, stürzen, kaputt machen und von vorn anfangen lassen.\n5. Die Sandkuchen mit Stöckchen, Blättern oder Muscheln verzieren und dann den Sandkasten ordentlich zusammenrechen.",
  benefices: "Festklopfen, Umdrehen und Stürzen verlangen Kraft, Geduld und die Koordination beider Hände. Sand lädt zum gemeinsamen Bauen und zum Vergleich von trocken und nass ein.",
  variations: "Bäcker spielen und Sandkuchen verkaufen; Muscheln zum Wiederfinden verstecken; Für Babys: drinnen eine Wanne mit feinem Sand auf einer Tischdecke",
  conseils_securite: "Den Sandkasten wegen der Katzen abdecken, wenn er nicht benutzt wird, und vor dem Spielen auf Sauberkeit prüfen. Verhindern, dass Sand in den Mund gesteckt oder geworfen wird, und danach Hände waschen.",
};

export const ACTS50: TraductionActivite = {
  titre: "Die Wand mit Wasser anmalen",
  materiel_texte: "Dicke Pinsel, Farbroller, Eimer, Schwämme",
  deroule: "1. Eimer mit Wasser füllen und dicke Pinsel und Farbroller verteilen.\n2. Eine Wand, einen Zaun, ein Tor oder den Terrassenboden in der Sonne aussuchen.\n3. Mit Wasser malen: Das Kind sieht seine dunkle Spur auf der Fläche erscheinen.\n4. Beobachten, wie die Spur beim Trocknen verschwindet, und von vorn beginnen – höher, größer, mit Strichen oder Kreisen.\n5. Mit den Größeren einfache Formen vorzeichnen (Sonne, Haus, Wellen), die die anderen mit dem Pinsel nachfahren.",
  benefices: "Mit großen Bewegungen an einer senkrechten Wand zu malen trainiert Schulter, Arm und Handgelenk und bereitet aufs Malen und Schreiben vor. Das trocknende, verschwindende Wasser macht neugierig und lässt die Wirkung der Sonne beobachten.",
  variations: "Schwämme oder Sprühflaschen verwenden; Auf eine Tafel oder ein Brett malen; Für bleibende Spuren etwas aufgelöste Kreide dazugeben",
  conseils_securite: "Eine Wand ohne kratzigen Rauputz wählen, weit weg von der Straße. Bei großer Hitze Hut, Sonnencreme und Wasser zum Trinken.",
};

const traductions: Record<string, TraductionActivite> = {
  ACTS01,
  ACTS02,
  ACTS03,
  ACTS04,
  ACTS05,
  ACTS06,
  ACTS07,
  ACTS08,
  ACTS09,
  ACTS10,
  ACTS11,
  ACTS12,
  ACTS13,
  ACTS14,
  ACTS15,
  ACTS16,
  ACTS17,
  ACTS18,
  ACTS19,
  ACTS20,
  ACTS21,
  ACTS22,
  ACTS23,
  ACTS24,
  ACTS25,
  ACTS26,
  ACTS27,
  ACTS28,
  ACTS29,
  ACTS30,
  ACTS31,
  ACTS32,
  ACTS33,
  ACTS34,
  ACTS35,
  ACTS36,
  ACTS37,
  ACTS38,
  ACTS39,
  ACTS40,
  ACTS41,
  ACTS42,
  ACTS43,
  ACTS44,
  ACTS45,
  ACTS46,
  ACTS47,
  ACTS48,
  ACTS49,
  ACTS50,
};

export default traductions;
