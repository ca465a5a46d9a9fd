import type { TraductionActivite } from './types';

// German texts of the core activities, laid over the French records by id.

export const ACT001: TraductionActivite = {
  titre: "Kissen-Parcours",
  materiel_texte: "5 bis 8 Kissen in verschiedenen Größen, Bodenmatte",
  deroule: "1. Eine Fläche mit Abstand zu scharfen Kanten freiräumen und die Bodenmatte darauflegen.\n2. Die Kissen als Weg auslegen: flach zum Darübergehen, gestapelt zum Hinaufklettern, mit Abstand zum Darübersteigen.\n3. Den Parcours einmal selbst auf allen vieren vormachen, dann jedes Kind einzeln in seinem Tempo durchlassen.\n4. Die Kissen neu anordnen, wenn das Interesse nachlässt, und zum Schluss gemeinsam auf der Matte liegen, um zur Ruhe zu kommen.",
  benefices: "Fördert Gleichgewicht, Koordination und Körperwahrnehmung im Raum. Stärkt das Selbstvertrauen der Kleinsten, die sich trauen, allein hinauf- und wieder hinunterzuklettern.",
  variations: "Einen offenen Karton zum Durchkriechen dazulegen, Den Parcours mit einem Stofftier im Arm meistern, Zur Musik vorwärtsgehen und beim Musikstopp stehen bleiben, Für die Kleinsten: nur flach liegende Kissen",
  conseils_securite: "Beim Klettern immer in Griffweite bleiben. Den Parcours mit Abstand zu Möbeln und Heizkörpern aufbauen und die Kinder einzeln durchlassen.",
};

export const ACT002: TraductionActivite = {
  titre: "Matratzenrutsche",
  materiel_texte: "Schaumstoffmatratze, Sofa, Kissen, Bodenmatte",
  deroule: "1. Eine Schaumstoffmatratze gegen die Sitzfläche des Sofas lehnen, sodass eine sanfte Schräge entsteht, und sie unten mit Kissen abstützen.\n2. Eine dicke Matte als Landefläche an das Ende der Schräge legen.\n3. Zeigen, wie man auf allen vieren hinaufkrabbelt und dann im Sitzen oder auf dem Bauch mit den Füßen voran hinunterrutscht.\n4. Die Kinder der Reihe nach klettern und rutschen lassen und dabei direkt neben der Schräge bleiben.\n5. Die Schräge je nach Geschick flacher oder steiler stellen und die Matratze zum Schluss gemeinsam wegräumen.",
  benefices: "Das Hinaufklettern auf der Schräge kräftigt Arme und Beine, und beim Rutschen erleben die Kinder Geschwindigkeit ganz ohne Gefahr. Das Kind lernt, die Neigung einzuschätzen und sich etwas zuzutrauen.",
  variations: "Bälle die Schräge hinunterrollen lassen, Mit dem Kuscheltier im Arm rutschen, Erst Spielzeugautos und dann die Kinder hinunterfahren lassen, An der Hand die Schräge hinaufgehen",
  conseils_securite: "Die Matratze so abstützen, dass sie nicht verrutschen kann, die Schräge flach halten und die Landung abfedern. Immer nur ein Kind auf der Schräge und niemals kopfüber hinunter.",
};

export const ACT003: TraductionActivite = {
  titre: "Bälle in den Eimer",
  materiel_texte: "Eimer oder große Wanne, 10 weiche Bälle, farbiges Klebeband",
  deroule: "1. Den Eimer auf den Boden stellen und etwa einen Meter davor mit Klebeband eine Wurflinie markieren.\n2. Jedem Kind ein paar Bälle geben und die Wurfbewegung zeigen: über den Kopf oder von unten.\n3. Frei werfen lassen, die Bälle wieder einsammeln und von vorn beginnen.\n4. Die Linie für Kinder, die oft treffen, weiter nach hinten verlegen.\n5. Vor dem Aufräumen gemeinsam die Bälle im Eimer zählen.",
  benefices: "Übt die Auge-Hand-Koordination, das Zielen und das Dosieren der Kraft. Die Größeren entdecken ganz nebenbei das Zählen.",
  variations: "Statt Bällen zusammengerollte Socken werfen, Jede Ballfarbe in den Eimer derselben Farbe werfen, Durch die großen Löcher eines ausgeschnittenen Kartons zielen, Für die Kleinsten: die Bälle im Stehen direkt am Eimerrand fallen lassen",
  conseils_securite: "",
};

export const ACT004: TraductionActivite = {
  titre: "Ich krieg dich!",
  materiel_texte: "Bodenmatte, Kissen",
  deroule: "1. Eine Fläche ohne Hindernisse freiräumen, im Wohnzimmer auf der Matte oder draußen im Gras.\n2. Mit fröhlicher Stimme „Ich krieg dich!“ rufen und langsam auf die Kinder zugehen, bei den Kleinsten auf allen vieren.\n3. Die Kinder krabbelnd, trippelnd oder hinter einem Kissen versteckt flüchten lassen und sie dann zum Kuscheln oder Kitzeln fangen, wenn sie das mögen.\n4. Die Rollen tauschen: Jetzt fangen die Kinder den Erwachsenen, der sich erwischen lässt und dabei übertrieben überrascht tut.",
  benefices: "Weckt die Lust, sich schnell zu bewegen, ob krabbelnd oder aufrecht, und stärkt das Gleichgewicht. Die immer gleichen Spielsätze und das gemeinsame Lachen fördern Austausch und Sprache.",
  variations: "Wie eine Schnecke in Zeitlupe spielen, Ein Kuscheltier statt eines Kindes fangen, Den Körperteil ansagen: den Fuß oder die Hand, Sich hinter einem aufgespannten Laken verstecken",
  conseils_securite: "",
};

export const ACT005: TraductionActivite = {
  titre: "Auf der Linie balancieren",
  materiel_texte: "Malerkrepp, Straßenkreide, kleines Kissen",
  deroule: "1. Eine gerade Linie von zwei bis drei Metern auf den Boden kleben oder draußen mit Kreide aufmalen.\n2. Vormachen, wie man einen Fuß vor den anderen setzt, die Arme ausgebreitet wie ein Seiltänzer.\n3. Jedes Kind in seinem Tempo probieren lassen, wenn nötig zuerst mit einem Fuß auf jeder Seite der Linie.\n4. Für sichere Balancierer Kurven oder einen Zickzack einbauen.\n5. Vorschlagen, rückwärts zu gehen oder mit einem kleinen Kissen auf dem Kopf.",
  benefices: "Verfeinert Gleichgewicht, Konzentration und die Kontrolle über die eigenen Schritte. Das Kind sieht von Versuch zu Versuch, wie es besser wird.",
  variations: "Eine Spirale als Weg aufmalen, Auf Zehenspitzen gehen, Einen leeren Becher vorsichtig bis ans Ende tragen, Gegenstände zum Darübersteigen auf die Linie legen",
  conseils_securite: "",
};

export const ACT006: TraductionActivite = {
  titre: "Stopptanz",
  materiel_texte: "Lautsprecher, flotte Musik",
  deroule: "1. Eine Tanzfläche freiräumen und die Regel erklären: Wir tanzen, solange die Musik spielt, und erstarren, wenn sie aufhört.\n2. Die Musik anmachen und mit den Kindern tanzen.\n3. Ohne Vorwarnung die Musik stoppen und gemeinsam zur Statue erstarren.\n4. Nach ein paar Sekunden die Musik wieder anmachen und die Statuen loben, ohne dass jemand ausscheidet.\n5. Vorgaben für die Statue machen: auf einem Bein, in der Hocke, die Arme in der Luft.",
  benefices: "Plötzlich zu erstarren verlangt echte Körperbeherrschung und aufmerksames Zuhören. Die Kinder toben sich in einem fröhlichen, sicheren Rahmen aus.",
  variations: "Tierstatuen nach Wahl eines Kindes, Erstarren beim Hochheben eines roten Tuchs, Je nach Tempo der Musik schnell oder langsam tanzen, Ein Kind die Musik stoppen lassen",
  conseils_securite: "",
};

export const ACT007: TraductionActivite = {
  titre: "Von Reifen zu Reifen",
  materiel_texte: "6 Gymnastikreifen, rutschfeste Matte",
  deroule: "1. Die Reifen flach in einer Reihe auf einen Boden legen, der nicht rutscht.\n2. Vormachen, wie man mit geschlossenen Füßen von einem Reifen in den nächsten springt.\n3. Die Kinder einzeln springen lassen, und wer noch nicht springen kann, geht von Reifen zu Reifen.\n4. Die Reifen weiter auseinander oder versetzt legen, damit der Weg schwieriger wird.\n5. Jeder Farbe eine Bewegung zuordnen: im roten Reifen springen, im gelben gehen.",
  benefices: "Kräftigt die Beine und fördert das Gleichgewicht beim Landen sowie die Koordination. Die Farbvorgaben bringen eine kleine Regel zum Merken mit.",
  variations: "Für die Größeren auf einem Bein hüpfen, Ein Kuscheltier am Ende des Weges abholen, Den Weg rückwärts zurückgehen, Die Reifen im Kreis auslegen",
  conseils_securite: "Die Reifen nie auf glatte Fliesen legen: Sie rutschen unter den Füßen weg. Immer nur ein Kind springen lassen.",
};

export const ACT008: TraductionActivite = {
  titre: "Der Karton-Waggon",
  materiel_texte: "Großer stabiler Karton, Stofftiere, breites Klebeband",
  deroule: "1. Die Ränder des Kartons mit Klebeband verstärken und die Laschen nach innen klappen.\n2. Ein paar Stofftiere als Fahrgäste hineinsetzen.\n3. Dem Kind zeigen, wie es den Waggon im Gehen vor sich herschiebt, die Hände auf dem Rand.\n4. Es seinen Waggon durch das Zimmer schieben lassen, Fahrgäste aussteigen und wieder einsteigen lassen.\n5. Zum Schluss den Waggon gemeinsam parken und die Stofftiere aufräumen.",
  benefices: "Unterstützt die ersten Schritte mit einer Stütze, die mit dem Kind mitfährt. Kräftigt Beine und Rumpf und lädt zum Transportspiel ein.",
  variations: "Den Karton mit Bauklötzen beladen und so schwerer machen, Den Waggon bis zu einem auf den Boden geklebten Bahnhof schieben, Aus zwei offenen Kartons einen Tunnel bauen, Den Waggon mit Klebepunkten verzieren",
  conseils_securite: "Prüfen, dass der Karton auf glattem Boden nicht wegrutscht. Heftklammern und sich lösende Klebebandstücke entfernen: Sie landen sonst im Mund.",
};

export const ACT009: TraductionActivite = {
  titre: "Die kleinen Umzugshelfer",
  materiel_texte: "Wäschekorb, Stofftiere, Kissen, kleine leere Kartons",
  deroule: "1. An einem Ende des Raums Stofftiere, Kissen und kleine leere Kartons sammeln.\n2. Den Wäschekorb, den „Umzugswagen“, ans andere Ende stellen.\n3. Den Umzug ankündigen: Jedes Kind trägt immer einen Gegenstand zum Umzugswagen.\n4. Die Kinder einladen, sperrige Dinge wie ein dickes Kissen zu zweit zu tragen.\n5. Wenn alles hinübergetragen ist, den Weg in die andere Richtung gehen und alles wieder aufräumen.",
  benefices: "Fordert den ganzen Körper: tragen, gehen, sich bücken, sich wieder aufrichten. Beim gemeinsamen Tragen lernen die Kinder, ihre Bewegungen aufeinander abzustimmen.",
  variations: "Mit einem leichten Gegenstand auf dem Rücken auf allen vieren umziehen, Unterwegs sortieren: Stofftiere auf die eine Seite und Kissen auf die andere, Ein Kissen zum Darübersteigen auf den Weg legen, Jeden Gegenstand in ein anderes „Haus“ liefern",
  conseils_securite: "",
};

export const ACT010: TraductionActivite = {
  titre: "Ball kicken",
  materiel_texte: "Leichter Ball, 4 Markierungshütchen",
  deroule: "1. Auf einer Wiese oder einer ebenen Fläche mit zwei Hütchen ein kleines Tor abstecken.\n2. Vormachen, wie man den ruhenden Ball mit der Innenseite des Fußes kickt.\n3. Jedes Kind aus zwei bis drei Metern aufs Tor schießen und den Ball dann selbst holen lassen.\n4. Vorschlagen, den Ball mit kleinen Tritten bis zu einem Hütchen zu treiben und wieder zurückzukommen.\n5. Zum Schluss zu zweit passen, wobei der Erwachsene den Ball zwischen den Kindern weiterspielt.",
  benefices: "Beim Schießen muss das Kind auf einem Bein das Gleichgewicht halten und seine Bewegung ausrichten. Eine schöne Gelegenheit, draußen zu rennen und miteinander zu spielen.",
  variations: "Auf einen umgelegten Karton als Tor zielen, Den Ball im Slalom um die Hütchen führen, Abwechselnd ins Tor gehen, Für die Jüngsten: einen großen Ball mit den Händen schieben",
  conseils_securite: "Einen leichten Ball wählen, nie einen harten. Die Wiese auf Hindernisse und Löcher prüfen und in der Mittagshitze vor der Sonne schützen.",
};

export const ACT011: TraductionActivite = {
  titre: "Bewegungsparcours im Garten",
  materiel_texte: "Spieltunnel, 4 Gymnastikreifen, Brett, 6 Markierungshütchen, Ball",
  deroule: "1. Im Garten einen Parcours mit vier oder fünf Stationen aufbauen: Tunnel, Reifen, flach liegendes Brett, Hütchen zum Umrunden.\n2. Mit den Kindern einmal langsam um den Parcours gehen und jede Station zeigen.\n3. Die Kinder nacheinander starten lassen, mit etwas Abstand zwischen ihnen.\n4. Jede Station an das Alter anpassen: gehen statt springen, auf dem Brett an die Hand nehmen.\n5. Zum Schluss eine letzte Runde nach Wahl jedes Kindes drehen und das Material gemeinsam aufräumen.",
  benefices: "Verbindet Rennen, Springen, Krabbeln und Balancieren in einem einzigen Spiel. Frische Luft und viel Platz lassen die Kinder sich so richtig austoben.",
  variations: "Den Parcours mit einem Ballwurf in einen Eimer beenden, Den Parcours mit einem Kuscheltier im Arm meistern, Die Größeren eine neue Station erfinden lassen, Den Parcours stellenweise rückwärts gehen",
  conseils_securite: "Das Gelände vorher absuchen: Löcher, Tierkot, scharfe Gegenstände. Bei Hitze Sonnenhut, Sonnencreme und Wasser bereithalten.",
};

export const ACT012: TraductionActivite = {
  titre: "Simon sagt",
  materiel_texte: "Bildkarten mit den Anweisungen",
  deroule: "1. Die Kinder auf einer freien Fläche stehend dem Erwachsenen gegenüber versammeln.\n2. Anweisungen geben, die mit „Simon sagt“ beginnen: auf der Stelle hüpfen, die Nase anfassen, die Arme heben, sich im Kreis drehen.\n3. Bei den Jüngeren die Bewegung vormachen und gleichzeitig mit der Anweisung eine Bildkarte zeigen.\n4. Mit den Größeren ab und zu eine Anweisung ohne „Simon sagt“ einstreuen, die man nicht befolgen darf, und über Fehler lachen, ohne dass jemand ausscheidet.\n5. Ein Kind für ein paar Anweisungen die Rolle von Simon übernehmen lassen.",
  benefices: "Bringt mit abwechslungsreichen Anweisungen den ganzen Körper in Bewegung und übt, bis zum Ende zuzuhören. Erweitert den Wortschatz rund um Tätigkeiten und Körperteile.",
  variations: "Die Anweisungen immer schneller geben, Anweisungen für zwei: sich an den Händen halten oder Rücken an Rücken stellen, Flüsternd spielen, Simon durch das Kuscheltier eines Kindes ersetzen",
  conseils_securite: "",
};

export const ACT013: TraductionActivite = {
  titre: "Das Laken-Schwungtuch",
  materiel_texte: "Großes Bettlaken oder Schwungtuch, leichte Bälle, Stofftiere",
  deroule: "1. Das Laken ausbreiten und die Kinder rundherum aufstellen, die Hände fest am Rand.\n2. Erst kleine, dann große Wellen machen und dabei ein Kinderlied singen.\n3. Einen Ball oder ein Stofftier in die Mitte legen und hüpfen lassen, ohne dass es herunterfällt.\n4. Das Laken ganz hoch heben und ein oder zwei Kinder darunter durchlaufen lassen, wenn ihr Name gerufen wird.\n5. Das Laken zum Schluss sanft auf den Boden sinken lassen und sich rundherum hinsetzen.",
  benefices: "Fördert die Koordination der Arme und das gemeinsame Handeln: Das Laken bewegt sich nur gut, wenn alle mitziehen. Die Kinder lernen, auf das Signal und auf ihren Einsatz zu warten.",
  variations: "Den Ball einmal rund am Rand entlangrollen lassen, Erst Sturm und dann Flaute spielen, Mit dem Laken in der Hand im Kreis gehen, Mit einem großen Tuch zu zweit spielen",
  conseils_securite: "Nie zulassen, dass sich ein Kind in das Laken einwickelt oder darunter bleibt, wenn es herabfällt. Bei den Kleinsten hält der Erwachsene das Laken und die Kinder schütteln es nur.",
};

export const ACT014: TraductionActivite = {
  titre: "Fädelkarten aus Pappe",
  materiel_texte: "Dicke Pappe, Locher, Schnürsenkel mit festem Ende, Filzstifte",
  deroule: "1. Aus dicker Pappe einfache Formen ausschneiden, einen Apfel, ein Haus, einen Stern, und mit dem Locher ringsum Löcher stanzen.\n2. An das erste Loch jeder Karte einen Schnürsenkel knoten.\n3. Zeigen, wie man den Schnürsenkel von oben durch ein Loch und von unten durch das nächste zieht.\n4. Das Kind in seinem Tempo fädeln lassen und ihm nur helfen, die richtige Seite wiederzufinden.\n5. Den Größeren vorschlagen, die Karte mit Filzstiften zu verzieren und dann wieder auszufädeln, um von vorn zu beginnen.",
  benefices: "Verfeinert den Pinzettengriff und die Zusammenarbeit beider Hände und bereitet auf das Anziehen vor. Der Reihenfolge der Löcher zu folgen, übt das Vorausdenken.",
  variations: "Einen alten Schuh schnüren, Auf einem Plastikgitter mit großen Löchern nähen, Einem Weg aus nummerierten Löchern folgen, Zwei Karten aneinanderfädeln",
  conseils_securite: "Kurze Schnürsenkel verwenden, nie um den Hals wickeln lassen und nach dem Spiel wegräumen. Der Locher bleibt ein Werkzeug für Erwachsene.",
};

export const ACT015: TraductionActivite = {
  titre: "Farbtropfen mit der Pipette",
  materiel_texte: "Pipetten, Eiswürfelform, Lebensmittelfarbe, Küchenpapier, Tablett",
  deroule: "1. Drei Fächer einer Eiswürfelform füllen: rotes Wasser, gelbes Wasser und klares Wasser.\n2. Zeigen, wie man den Gummiball der Pipette zusammendrückt, sie ins Wasser taucht, loslässt und über einem leeren Fach wieder drückt.\n3. Das Kind Tropfen von einem Fach ins andere bringen und beobachten lassen, wie sich die Farben mischen: Rot und Gelb ergeben Orange.\n4. Zum Schluss Tropfen auf Küchenpapier auf dem Tablett setzen und zusehen, wie die Flecken sich ausbreiten und ineinanderlaufen.",
  benefices: "Das Drücken und Loslassen kräftigt die Finger und verlangt große Genauigkeit. Beim Farbenmischen wird erst vermutet und dann nachgeschaut.",
  variations: "Die Tropfen in jedem Fach zählen, Ein Fach bis zum Rand füllen, Einen Kaffeefilter mit der Pipette einfärben, Eine dritte Farbe für neue Mischungen dazunehmen",
  conseils_securite: "",
};

export const ACT016: TraductionActivite = {
  titre: "Die Strohhalm-Dose",
  materiel_texte: "Dose mit Deckel, dicke Strohhalme, Schere",
  deroule: "1. Außerhalb der Reichweite der Kinder Löcher in den Deckel bohren, die etwas größer sind als die Strohhalme.\n2. Die Strohhalme halbieren und neben die Dose legen.\n3. Zeigen, wie man einen Strohhalm in ein Loch steckt und in die Dose fallen lässt.\n4. Das Kind alle hineinstecken lassen, dann gemeinsam die Dose öffnen und von vorn beginnen.",
  benefices: "Übt die Genauigkeit der Bewegung und die Auge-Hand-Koordination. Das Kind entdeckt, dass ein Gegenstand weiter da ist, auch wenn er in der Dose verschwindet.",
  variations: "Eisstiele in einen Schlitz stecken, Pfeifenputzer in ein umgedrehtes Sieb stecken, Die Farbe der Löcher auf die Farbe der Strohhalme abstimmen, Tücher in eine leere Taschentuchbox stopfen",
  conseils_securite: "Die Löcher außer Reichweite vorbereiten und die Schere sofort wegräumen. Die Strohhalme so lang lassen, dass sie nicht ganz in den Mund passen, und beim Kind bleiben.",
};

export const ACT017: TraductionActivite = {
  titre: "Seidenpapier knüllen",
  materiel_texte: "Seidenpapier in kräftigen Farben, großer Bogen Packpapier, Klebestift",
  deroule: "1. Vor jedes Kind ein paar Bögen Seidenpapier in kräftigen Farben legen.\n2. Zeigen, wie man das Papier in der Hand zu einer Kugel knüllt und in Fetzen reißt, und dabei auf das Rascheln lauschen.\n3. Das Kind nach Lust und Laune knüllen, reißen, die Kugeln werfen und wieder einsammeln lassen.\n4. Einen großen Bogen Packpapier mit Kleber bestreichen und die Kugeln und Fetzen darauflegen lassen.\n5. Das Bild auf Augenhöhe aufhängen, damit die Kinder es ihren Eltern zeigen können.",
  benefices: "Kräftigt die Finger und fördert die Zusammenarbeit beider Hände. Die Farben und das Rascheln des Papiers wecken die Neugier.",
  variations: "Eine durchsichtige Tüte mit bunten Kugeln füllen, Die Kugeln auf einen großen aufgemalten Baumstamm kleben, Die Fetzen wegpusten und fliegen lassen, Für die Größeren Zeitungspapier knüllen",
  conseils_securite: "Seidenpapier weicht im Mund auf: bei den Jüngsten ganz nah bleiben und angekaute Stücke wieder herausnehmen. Einen auswaschbaren, lösungsmittelfreien Kleber wählen.",
};

export const ACT018: TraductionActivite = {
  titre: "Gießen mit dem Kännchen",
  materiel_texte: "Kleines Kännchen, 2 kleine Plastikbecher, Tablett, Schwamm, Filzstift",
  deroule: "1. Auf halber Höhe der Becher einen Strich mit Filzstift ziehen und das halb mit Wasser gefüllte Kännchen, die Becher und den Schwamm auf das Tablett stellen.\n2. Die Bewegung langsam vormachen: den Henkel halten, die andere Hand unter die Tülle legen, bis zum Strich eingießen.\n3. Das Kind von einem Becher in den anderen gießen lassen und so oft zum Kännchen zurückkehren, wie es möchte.\n4. Übergelaufenes ohne Vorwurf gemeinsam aufwischen: Das gehört zum Lernen dazu.\n5. Zum Schluss das Kind die Becher ausleeren und das Tablett aufräumen lassen.",
  benefices: "Das Handgelenk wird geschickter und die Bewegung genauer. Das Kind ist stolz, eine Alltagshandlung zu meistern, die ihm bei den Mahlzeiten hilft.",
  variations: "Trockenen Reis statt Wasser gießen, Das Wasser für einen besser sichtbaren Füllstand einfärben, In einen Trichter gießen, Den Kuscheltieren Wasser einschenken",
  conseils_securite: "Den Boden schützen oder nach draußen gehen: Verschüttetes Wasser macht den Boden rutschig. Nur unzerbrechliche Kännchen und Becher verwenden.",
};

export const ACT019: TraductionActivite = {
  titre: "Wassermatte zum Patschen",
  materiel_texte: "2 große Gefrierbeutel mit Zipverschluss, Wasser, Lebensmittelfarbe, Moosgummiformen, breites Klebeband",
  deroule: "1. Einen großen Gefrierbeutel zur Hälfte mit gefärbtem Wasser füllen, ein paar Moosgummiformen hineingeben, die Luft herausdrücken und verschließen.\n2. Diesen Beutel in den zweiten stecken, verschließen und die Ränder mit breitem Klebeband abkleben.\n3. Die Wassermatte mit Klebeband flach auf dem Boden befestigen.\n4. Ein Baby in Bauchlage vor die Matte legen, damit es darauf patscht und den Formen mit den Augen folgt, und die Größeren drücken, die Formen schieben und durch das Plastik hindurch greifen lassen.\n5. Zum Schluss prüfen, ob alles dicht ist, bei Bedarf aufwischen und die Matte flach aufbewahren.",
  benefices: "Das Baby hebt den Kopf, um den gleitenden Formen zu folgen, und kräftigt so Nacken und Rücken. Die Größeren entdecken ein Material, das sich unter der Hand bewegt und Widerstand leistet.",
  variations: "Statt der Formen Blätter oder Blüten hineingeben, Ein paar Tropfen Öl für bunte Blasen hinzufügen, Die Matte an eine Fensterscheibe kleben, Bei Hitze mit kühlem Wasser füllen",
  conseils_securite: "Zwei Beutel ineinander, die Ränder abgeklebt und vor jedem Einsatz auf Dichtheit geprüft: beim kleinsten Loch wegwerfen. Das Baby bleibt nur wach und unter den Augen des Erwachsenen auf dem Bauch liegen.",
};

export const ACT020: TraductionActivite = {
  titre: "Tüchertanz",
  materiel_texte: "Leichte Chiffontücher, Lautsprecher, ruhige Musik, rhythmische Musik",
  deroule: "1. Jedem Kind ein leichtes Tuch geben und selbst zwei behalten.\n2. Ruhige Musik anmachen und die Tücher schweben lassen: in die Luft, in Wellen, im Kreis.\n3. Bei einem liegenden oder sitzenden Baby das Tuch langsam über ihm hinwegziehen und es danach greifen lassen.\n4. Zu rhythmischerer Musik wechseln und die Tücher schneller schwenken, im Stehen oder im Gehen.\n5. Zum Schluss zur ruhigen Musik zurückkehren, die Tücher in die Luft werfen und zusehen, wie sie herabsinken.",
  benefices: "Verbindet Bewegung mit Rhythmus und Zuhören. Vom Baby, das dem Stoff mit den Augen folgt, bis zum Tanz der Größeren findet jeder seinen Platz.",
  variations: "Sich unter einem Tuch verstecken und wieder auftauchen, Mit den Tüchern Wind oder Regen nachahmen, Zu zweit mit nur einem Tuch tanzen, Erstarren beim Musikstopp",
  conseils_securite: "Nie ein Tuch um den Hals knoten und nie ein Baby mit einem Tuch auf dem Gesicht liegen lassen. Die Tücher nach dem Tanz außer Reichweite wegräumen.",
};

export const ACT021: TraductionActivite = {
  titre: "Deckel auf- und zuschrauben",
  materiel_texte: "Leere Schraubdosen in verschiedenen Größen, Korb",
  deroule: "1. Drei bis fünf Dosen in verschiedenen Größen mit ihren Deckeln spülen und abtrocknen.\n2. Sie verschlossen in einem Korb anbieten.\n3. Die Bewegung langsam vormachen: Eine Hand hält die Dose, die andere dreht den Deckel.\n4. Das Kind alle Dosen öffnen und dann für jede den passenden Deckel wiederfinden lassen.\n5. Ein Spielzeug in einer der Dosen verstecken, um das Interesse neu zu wecken.",
  benefices: "Übt das Drehen des Handgelenks und die Zusammenarbeit beider Hände. Den passenden Deckel zu finden, schult das Vergleichen von Größen.",
  variations: "Riesige Plastikschrauben und -muttern drehen, Alle Deckel in einem eigenen Korb mischen, In jede Dose ein Glöckchen stecken, Die Dosen der Kuscheltiere verschließen",
  conseils_securite: "Plastikdosen ohne scharfe Ränder wählen und Deckel, die zu groß für den Mund sind. Auch das versteckte Spielzeug muss zu groß zum Verschlucken sein.",
};

export const ACT022: TraductionActivite = {
  titre: "Bilderbuch vorlesen",
  materiel_texte: "Pappbilderbücher, Bilderbücher, Kissen",
  deroule: "1. Abseits vom Lärm eine gemütliche Ecke mit Kissen einrichten.\n2. Ein altersgerechtes Buch wählen: ein kontrastreiches Bilderbuch für ein Baby, eine kurze Geschichte mit Wiederholungen für die Größeren.\n3. Beim Lesen auf die Bilder zeigen, mit der Stimme spielen und jeder Seite Zeit zum Anschauen lassen.\n4. Die Kinder umblättern, zeigen, benennen oder bekannte Sätze ergänzen lassen.\n5. Das Buch noch einmal lesen, wenn sie es wünschen: Die Wiederholung gehört zum Vergnügen dazu.",
  benefices: "Fördert Wortschatz, Zuhören und die Freude an Büchern schon in den ersten Lebensmonaten. Das Baby orientiert sich an Stimme und Gesicht des Erwachsenen, das größere Kind sagt voraus, wie die Geschichte weitergeht.",
  variations: "Mit einer Handpuppe lesen und sie umblättern lassen, Unter einer Klappe Verstecktes raten lassen, Ein größeres Kind das Buch den Kleinen erzählen lassen, Die Tiere aus der Geschichte nachmachen",
  conseils_securite: "",
};

export const ACT023: TraductionActivite = {
  titre: "Kleine Tonfiguren",
  materiel_texte: "Modellierton, Holzbrettchen, Holzstäbchen, Schüssel mit Wasser, Schwamm, Schürzen",
  deroule: "1. Jedem Kind eine Tonkugel auf einem Brettchen geben und in die Mitte eine Schüssel mit Wasser und einen Schwamm stellen.\n2. Den Ton kneten, plattdrücken, zwicken und rollen lassen, um ein kühles, schweres Material zu entdecken.\n3. Zeigen, wie man mit leicht angefeuchteten Fingern glättet und mit einem Stäbchen Mulden oder Linien macht.\n4. Vorschlagen, einen kleinen Gegenstand zu formen: einen Igel, eine Schlange, ein Nest, ein Töpfchen.\n5. Die Figuren mehrere Tage trocknen lassen und dann den Eltern zeigen.",
  benefices: "Ton leistet den Fingern Widerstand und kräftigt die Hand mehr als Knete. Das Kind entdeckt die Dreidimensionalität und behält eine Spur dessen, was es geschaffen hat.",
  variations: "Blätter oder Muscheln abdrücken, Zweiglein in den Rücken des Igels stecken, Die getrockneten Figuren bemalen, Mit geschlossenen Augen formen",
  conseils_securite: "Ton wird nicht gegessen: die Jüngsten im Blick behalten. Den Ton feucht verarbeiten, damit kein Staub entsteht, und danach Hände waschen.",
};

export const ACT024: TraductionActivite = {
  titre: "Pompons mit der Zange",
  materiel_texte: "Gurkenzangen, bunte Pompons, Eiswürfelform, Schüssel",
  deroule: "1. Bunte Pompons in eine Schüssel geben und eine leere Eiswürfelform daneben legen.\n2. Zeigen, wie man die Zange hält und zudrückt, um einen Pompon zu greifen.\n3. Das Kind die Pompons einzeln in die Fächer der Form bringen lassen.\n4. Den Größeren vorschlagen, nur eine Farbe oder nur einen Pompon pro Fach abzulegen.\n5. Die Form in die Schüssel ausleeren und von vorn beginnen oder zum Schluss die Pompons zählen.",
  benefices: "Kräftigt die Hand und bereitet so auf das Halten von Schere und Stift vor. Das Sortieren nach Farben und „einer pro Fach“ schulen das logische Denken.",
  variations: "Kugeln aus zerknülltem Papier greifen, Die Pompons mit einem Löffel umfüllen, Mit einem Farbwürfel den nächsten Pompon auslosen, Für die Geschicktesten eine Plastikpinzette verwenden",
  conseils_securite: "Pompons nur für Kinder, die nicht mehr alles in den Mund stecken, und beim Aufräumen nachzählen. Außer Reichweite der Kleinsten aufbewahren.",
};

export const ACT025: TraductionActivite = {
  titre: "Klebepunkte auf der Linie",
  materiel_texte: "Große Klebepunkte, Papierbögen, Filzstift",
  deroule: "1. Mit Filzstift Linien, Kreise oder einen einfachen Weg auf ein Blatt malen.\n2. Für die Jüngsten die Klebepunkte vorher an einer Ecke vom Bogen lösen.\n3. Zeigen, wie man einen Klebepunkt mit den Fingerspitzen greift und auf die Linie setzt.\n4. Das Kind die Linien in seinem Tempo bekleben lassen oder frei kleben, wenn es das lieber mag.\n5. Seinen Namen auf das Blatt schreiben und es aufhängen.",
  benefices: "Verfeinert den Pinzettengriff und die Genauigkeit der Bewegung. Einer Linie zu folgen, bereitet die Auge-Hand-Koordination für das Malen vor.",
  variations: "Nur eine Farbe pro Linie, Eine Tiersilhouette verzieren, Formenreihen bilden: Kreis und dann Quadrat und dann Kreis, Auf eine Fensterscheibe kleben und alles wieder abziehen",
  conseils_securite: "Ein verschluckter Klebepunkt kann am Gaumen oder im Hals kleben bleiben: bei Kindern, die noch alles in den Mund nehmen, in der Nähe bleiben und heruntergefallene aufheben.",
};

export const ACT026: TraductionActivite = {
  titre: "Erstes Schneiden mit der Schere",
  materiel_texte: "Kinderscheren mit runder Spitze, Streifen aus dickem Papier, Papierstrohhalme, kleiner Korb",
  deroule: "1. Vorab Streifen aus dickem Papier von drei Zentimetern Breite zuschneiden.\n2. Die Haltung zeigen: Der Daumen kommt oben in den kleinen Ring, die Finger in den großen, und das Krokodilmaul geht auf und zu.\n3. Zuerst Papierstrohhalme in kleine Röllchen schneiden lassen, die leicht durchzuschneiden sind, um die Bewegung zu finden.\n4. Den Streifen vor dem Kind straff halten, damit es ihn mit einem Schnitt durchtrennt, und ihn später allein halten lassen.\n5. Die Schnipsel im kleinen Korb für eine spätere Collage sammeln.",
  benefices: "Das Öffnen und Schließen der Schere verlangt, die Finger getrennt zu bewegen und beide Hände abzustimmen. Das Kind gewinnt Sicherheit mit einem Werkzeug, das ihm in der Schule wieder begegnet.",
  variations: "Entlang eines Filzstiftstrichs schneiden, Den Rand eines Blattes zu Fransen schneiden, Bilder aus einer alten Zeitschrift ausschneiden, Schnittlauch für das Essen schneiden",
  conseils_securite: "Kinderscheren mit runder Spitze für kleine Hände verwenden, nur im Sitzen und unter den Augen des Erwachsenen. Sie gleich nach dem Ende der Aktivität außer Reichweite wegräumen.",
};

export const ACT027: TraductionActivite = {
  titre: "Tücher aus der Box ziehen",
  materiel_texte: "Leere Taschentuchbox, 6 bis 8 leichte Tücher",
  deroule: "1. Die Tücher in die Box stopfen und eine Ecke des ersten herausschauen lassen.\n2. Die Box vor das sitzende Kind stellen und mit einem überraschten „Oh!“ das erste Tuch herausziehen.\n3. Das Kind die nächsten herausziehen, schwenken und sich auf den Kopf legen lassen.\n4. Die Tücher gemeinsam wieder in die Box stecken und von vorn beginnen.",
  benefices: "Übt den Pinzettengriff und das Ziehen mit beiden Händen im Zusammenspiel. Die Überraschung bei jeder neuen Farbe hält die Aufmerksamkeit wach.",
  variations: "Die Tücher zu einer langen Girlande zusammenknoten, Die Tücher durch eine Papprolle ziehen, Eine Rassel unten in der Box verstecken, Breite Bänder zum Herausziehen innen befestigen",
  conseils_securite: "Tücher ohne Fransen und Perlen verwenden. Nie ein Tuch oder Band um den Hals oder auf dem Gesicht lassen und die Girlande nach dem Spiel wegräumen.",
};

export const ACT028: TraductionActivite = {
  titre: "Kleines Puppentheater",
  materiel_texte: "Handpuppen, großer Karton, Kissen",
  deroule: "1. Eine Puppenbühne aufbauen: einen großen, aufrecht gestellten Karton mit einem ausgeschnittenen Fenster.\n2. Die Kinder auf Kissen vor die Bühne setzen.\n3. Mit zwei Handpuppen eine kurze Szene spielen: eine Begegnung, ein kleines Problem, eine Lösung.\n4. Das Publikum mitmachen lassen: den Puppen antworten, sie warnen, wenn der Wolf kommt.\n5. Danach die Puppen den Kindern ausleihen, damit sie selbst spielen.",
  benefices: "Fördert das Zuhören, das Verstehen einer Geschichte und das Sprechen vor anderen. Hinter einer Handpuppe traut sich ein schüchternes Kind oft, etwas zu sagen.",
  variations: "Handpuppen aus alten Socken basteln, Eine schon bekannte Geschichte nachspielen, Mit Fingerpuppen spielen, Ein Gefühl aus dem Tag auf die Bühne bringen",
  conseils_securite: "",
};

export const ACT029: TraductionActivite = {
  titre: "Der Fühlsack",
  materiel_texte: "Blickdichter Stoffbeutel, Löffel, Bürste, Ball, Spielzeugauto, Stofftier",
  deroule: "1. Vier oder fünf vertraute Gegenstände in den Beutel stecken, ohne dass die Kinder sie sehen.\n2. Ein Kind einladen, mit der Hand in den Beutel zu greifen und einen Gegenstand zu ertasten, ohne hinzuschauen.\n3. Fragen, was es fühlt: weich, hart, kalt, rund, pieksig.\n4. Das Kind raten lassen, dann den Gegenstand zur Kontrolle herausholen und gemeinsam benennen.\n5. Den Beutel mit neuen Gegenständen an das nächste Kind weitergeben.",
  benefices: "Erweitert den Wortschatz für Sinneseindrücke und Gegenstände. Übt, erst zu beschreiben und dann zu benennen, und auf den eigenen Einsatz zu warten.",
  variations: "Ein Bild zeigen und den passenden Gegenstand im Beutel suchen, Nur Gegenstände aus der Küche hineinstecken, Den Gegenstand beschreiben und die anderen raten lassen, Zwei gleiche Gegenstände zum Wiederfinden hineinlegen",
  conseils_securite: "Keine spitzen, scharfen oder verschluckbaren Gegenstände. Den Inhalt des Beutels vor jeder Runde prüfen.",
};

export const ACT030: TraductionActivite = {
  titre: "Straßengeschichten am Fenster",
  materiel_texte: "Kissen, Bilderbuch mit Fahrzeugen und Vögeln",
  deroule: "1. Das Baby auf den Arm nehmen oder das größere Kind auf ein Kissen vor ein geschlossenes Fenster setzen.\n2. In Ruhe beschreiben, was draußen passiert: „Schau mal, ein rotes Auto! Die Katze läuft über die Straße. Die Blätter bewegen sich.“\n3. Pausen lassen, damit das Kind mit einem Blick, einem Brabbeln oder einem Wort antworten kann, und seine Äußerung aufgreifen und erweitern.\n4. Anschließend im Bilderbuch wiederfinden, was man gesehen hat: den Bus, den Vogel, das Fahrrad.",
  benefices: "Das Sprachbad rund um das, was das Kind anschaut, fördert sein Sprachverständnis lange vor den ersten Wörtern. Der Austausch zu zweit stärkt die gemeinsame Aufmerksamkeit.",
  variations: "Die vorbeifahrenden Autos zählen, Den Passanten zum Abschied winken, Den Regen an der Scheibe beobachten, Die Vögel im Garten anschauen",
  conseils_securite: "Das Fenster geschlossen oder gesichert halten und keinen Stuhl oder kein Möbelstück davorstellen, auf das das Kind klettern könnte. Das Baby auf dem Arm gut festhalten.",
};

export const ACT031: TraductionActivite = {
  titre: "Unser Tag in Fotos",
  materiel_texte: "Fotos von den Abschnitten des Tages, Fotoalbum mit Einstecktaschen",
  deroule: "1. Mit dem Einverständnis der Eltern die wichtigen Momente des Tages fotografieren: Ankommen, Spielen, Essen, Mittagsschlaf, Garten, Abholen.\n2. Die Fotos ausdrucken und in ein Album mit Einstecktaschen stecken.\n3. Sie mit dem Kind anschauen und jeden Moment benennen: „Hier essen wir. Danach ist Mittagsschlaf.“\n4. Bei den Größeren die Fotos mischen und wieder in die Reihenfolge des Tages bringen lassen.\n5. Das Album morgens hervorholen, um den Ablauf anzukündigen, oder abends, um den Eltern vom Tag zu erzählen.",
  benefices: "Bilder als Orientierung geben dem Kind Sicherheit und helfen ihm, den weiteren Tagesablauf vorherzusehen. Das Erzählen zu den Fotos erweitert den Alltagswortschatz und das Verständnis von vorher und nachher.",
  variations: "Die Schritte beim Händewaschen fotografieren, Eine Fotoleiste auf Kinderhöhe aufhängen, Fragen „Was machen wir danach?“, Das Foto eines besonderen Ausflugs dazustecken",
  conseils_securite: "",
};

export const ACT032: TraductionActivite = {
  titre: "Knöpfe, Druckknöpfe und Co.",
  materiel_texte: "Alte Kleidung mit großen Knöpfen, Strickjacke mit Druckknöpfen, Mäppchen mit Reißverschluss, Schuhe mit Klettverschluss, Puppe",
  deroule: "1. Alte Kleidung und Zubehör mit verschiedenen Verschlüssen sammeln: große Knöpfe, Druckknöpfe, Reißverschluss, Klettverschluss, Schnalle.\n2. Mit den einfachsten beginnen: den Klettverschluss öffnen, einen schon eingefädelten Reißverschluss ziehen.\n3. Das Knöpfen in Zeitlupe vormachen: Eine Hand schiebt den Knopf durch das Knopfloch, die andere zieht am Stoff.\n4. Das Kind am flach hingelegten Kleidungsstück üben lassen und dann an der Puppe, die es anzieht.\n5. Den Größeren vorschlagen, vor dem Rausgehen in den Garten die eigene Jacke zu schließen.",
  benefices: "Jeder Verschluss verlangt eine genaue Fingerbewegung und das Zusammenspiel beider Hände. Das Kind wird beim Anziehen selbstständiger und ist stolz darauf.",
  variations: "Die Kuscheltiere anziehen, Ein Stoffbuch mit Verschlüssen nähen, Die Strickjacke des Erwachsenen zuknöpfen, Taschen und Mäppchen auf- und zumachen",
  conseils_securite: "Große, fest angenähte Knöpfe verwenden und vor dem Spiel prüfen: Ein abgerissener Knopf kann ein kleineres Kind ersticken lassen. Keine Kordeln um den Hals.",
};

export const ACT033: TraductionActivite = {
  titre: "Fingerspiele und Kinderreime",
  materiel_texte: "Fingerpuppen, Sammlung von Kinderreimen",
  deroule: "1. Sich mit den Kindern in einen Kreis setzen oder das Baby mit Blick zu sich auf den Schoß nehmen.\n2. Ein bekanntes Fingerspiel auswählen, zum Beispiel „Das ist der Daumen“ oder „Kommt ein Mäuschen“.\n3. Es langsam mit den Fingerbewegungen vorsprechen oder singen und dann wiederholen.\n4. Die Kinder einladen, die Bewegungen mitzumachen, oder sie auf den Händen des Babys ausführen.\n5. Das Lieblingsfingerspiel mehrmals wiederholen, mal schneller, mal flüsternd.",
  benefices: "Verbindet Wörter, Rhythmus und Bewegungen und hilft so, sich den Wortschatz zu merken. Die Kleinsten erwarten die nächste Bewegung und haben Spaß daran.",
  variations: "Das Fingerspiel mit Fingerpuppen lebendig machen, Erst flüsternd und dann ganz laut sprechen, Ein Kind das Fingerspiel aussuchen lassen, Eine Strophe mit den Namen der Kinder erfinden",
  conseils_securite: "",
};

export const ACT034: TraductionActivite = {
  titre: "Das kleine Bildertheater",
  materiel_texte: "Kamishibai-Erzähltheater oder großer Karton, Bildkarten für das Kamishibai",
  deroule: "1. Das Erzähltheater oder einen großen, zum Rahmen ausgeschnittenen Karton auf eine niedrige Truhe auf Augenhöhe der Kinder stellen.\n2. Die Bildkarten der Reihe nach einschieben, mit dem Text zu sich gewandt.\n3. Die Türchen langsam öffnen und den Titel ankündigen, wie im Theater.\n4. Den Text jeder Karte vorlesen, bevor man sie herauszieht, und dabei die Spannung steigern.\n5. Die Kinder fragen, was ihnen am besten gefallen hat, und sie dann die Geschichte anhand der Bilder erzählen lassen.",
  benefices: "Fördert Aufmerksamkeit, das Verstehen einer Geschichte und den Sinn für zeitliche Abfolgen. Das Ritual des Öffnens fesselt selbst die unruhigsten Kinder.",
  variations: "Eine von den Kindern gemalte Geschichte erzählen, Die Karten mischen und die Geschichte wieder ordnen lassen, Jeder Figur eine eigene Stimme geben, Zu jeder Karte ein Geräusch machen",
  conseils_securite: "",
};

export const ACT035: TraductionActivite = {
  titre: "Das Kuscheltier stellt sich vor",
  materiel_texte: "Kuscheltiere der Kinder, Korb, Kissen",
  deroule: "1. Zu Beginn des Betreuungsjahres jedes Kind, das möchte, einladen, mit seinem Kuscheltier in den Kreis zu kommen.\n2. Zuerst ein Stofftier aus der Tagespflege vorstellen: seinen Namen, was es mag, wann es kuschelt.\n3. Jedes Kind fragen, wie sein Kuscheltier heißt, und mit einfachen Fragen helfen: Ist es weich? Schläft es bei dir?\n4. Die Gruppe jedes Kuscheltier begrüßen lassen, dann darf das Kind es bei sich behalten oder in den Korb legen.\n5. Das Ritual in den ersten Tagen wiederholen, damit jedes neue Kind seinen Moment bekommt.",
  benefices: "Über das eigene Kuscheltier zu sprechen, hilft dem Kind, auf vertrautem Terrain vor der Gruppe das Wort zu ergreifen. Das Ritual verbindet die Kinder, die schon länger da sind, mit den Neuankömmlingen.",
  variations: "Ein Porträt von jedem Kuscheltier malen, Die Kuscheltiere für ein Album fotografieren, Den Kuscheltieren das Haus zeigen, Statt des Kuscheltiers die eigene Familie vorstellen",
  conseils_securite: "",
};

export const ACT036: TraductionActivite = {
  titre: "Wozu ist das da?",
  materiel_texte: "Korb, Zahnbürste, Kamm, Löffel, Gießkanne, Schwamm",
  deroule: "1. Fünf oder sechs Alltagsgegenstände in einem Korb sammeln.\n2. Einen Gegenstand herausholen und fragen: „Wozu ist das da? Wo benutzt man das?“\n3. Die Kinder mit Worten oder Gesten antworten lassen und ihre Antwort dann in einem ganzen Satz wiederholen.\n4. Die Gegenstände zusammenlegen, die in denselben Raum gehören: ins Bad, in die Küche, in den Garten.\n5. Zum Schluss einen unsinnigen Vorschlag machen, der alle zum Lachen bringt: Mit der Gießkanne Zähne putzen?",
  benefices: "Die Kinder lernen die Namen von Gegenständen und Tätigkeiten und bilden Sätze, um etwas zu erklären. Das Ordnen nach Verwendung übt das Sortieren.",
  variations: "Die Verwendung wortlos vormachen und den Gegenstand raten lassen, Bilder statt Gegenständen nehmen, Im Raum einen Gegenstand mit demselben Zweck suchen, Mit drei ausgelosten Gegenständen eine Geschichte erfinden",
  conseils_securite: "",
};

export const ACT037: TraductionActivite = {
  titre: "Die Erzählkiste",
  materiel_texte: "Verzierter Schuhkarton, Spielfiguren, Gegenstände aus der Geschichte, Bilderbuch zur Geschichte",
  deroule: "1. Eine Geschichte wählen, die die Kinder kennen, zum Beispiel „Goldlöckchen und die drei Bären“.\n2. Figuren und Gegenstände, die sie darstellen, in die Kiste legen: drei Bären, drei Schüsseln, eine Puppe.\n3. Die Teile beim Erzählen einzeln herausholen und vor sich hinstellen.\n4. Ein zweites Mal erzählen und die Kinder dabei die Figuren im Lauf der Geschichte bewegen lassen.\n5. Die Teile wieder in die Kiste räumen und dabei die Geschichte der Reihe nach zusammenfassen.",
  benefices: "Hilft, eine Geschichte zu verstehen und sich zu merken und sie dann selbst zu erzählen. Das Bewegen der Figuren macht die Geschichte greifbar.",
  variations: "Mit denselben Figuren eine andere Fassung erzählen, Ein Kind einen Gegenstand ziehen und die Fortsetzung erfinden lassen, Für jede Lieblingsgeschichte eine Kiste gestalten, Die erzählenden Kinder aufnehmen",
  conseils_securite: "Figuren und Zubehör groß genug wählen, dass sie nicht verschluckt werden, falls ein kleineres Kind vorbeikommt. Die Kiste nach dem Spiel hoch oben verstauen.",
};

export const ACT038: TraductionActivite = {
  titre: "Das Rede-Stofftier",
  materiel_texte: "Stofftier, Kissen",
  deroule: "1. Die Kinder im Kreis auf Kissen versammeln.\n2. Das Stofftier vorstellen: Wer es hält, darf sprechen, die anderen hören zu.\n3. Bei jeder Runde eine einfache Frage stellen, zum Beispiel „Womit hast du gespielt?“, und auch ein einzelnes Wort, eine Geste oder ein Lächeln als Antwort gelten lassen.\n4. Das Stofftier an den Nachbarn weitergeben und so weitermachen, bis jedes Kind es einmal gehalten hat.",
  benefices: "Übt, zu warten, bis man an der Reihe ist, und den anderen zuzuhören. Das Stofftier in der Hand gibt Sicherheit, um vor der Gruppe zu sprechen.",
  variations: "Die Botschaft dem Stofftier ins Ohr flüstern, Das Stofftier singend weitergeben, Reihum eine Geschichte erzählen: ein Satz pro Kind, Das Stofftier selbst sprechen lassen",
  conseils_securite: "",
};

export const ACT039: TraductionActivite = {
  titre: "Grimassen und Gefühle im Spiegel",
  materiel_texte: "Großer Acrylspiegel, Gefühlskarten",
  deroule: "1. Sich mit den Kindern vor den Spiegel setzen.\n2. Eine Gefühlskarte zeigen (Freude, Wut, Traurigkeit, Angst, Überraschung) und das Gefühl benennen.\n3. Im Spiegel die passende Grimasse schneiden und die Kinder einladen, sie nachzumachen.\n4. Im Spiegel beobachten, was sich verändert: der Mund, die Augenbrauen, die Augen.\n5. Jedes Kind fragen, wann es dieses Gefühl schon einmal hatte, ohne bei denen nachzubohren, die nicht antworten möchten.",
  benefices: "Hilft, Gefühle im eigenen Gesicht und in dem der anderen zu erkennen und zu benennen. Bereitet das Kind darauf vor, zu sagen, was es fühlt, statt es herauszuschreien.",
  variations: "Ein Bilderbuch über Gefühle lesen, Das von einem anderen Kind vorgemachte Gefühl erraten, Für jedes Gefühl ein Gesicht malen, Ein Lied über Gefühle singen",
  conseils_securite: "Nur einen Acrylspiegel verwenden, fest angebracht oder vom Erwachsenen gehalten, niemals aus Glas.",
};

export const ACT040: TraductionActivite = {
  titre: "Bilderlotto mit Dingen im Haus",
  materiel_texte: "Bilderlotto-Tafeln, passende Bildkarten, Korb",
  deroule: "1. Jedem Kind eine Lottotafel geben und die Karten im Korb behalten.\n2. Eine Karte ziehen, zeigen und den Gegenstand benennen: „ein Löffel“.\n3. Das Kind, das dasselbe Bild auf seiner Tafel hat, „Hier!“ rufen und die Karte darauflegen lassen.\n4. Jedes Mal eine Information ergänzen: wozu der Gegenstand dient, wo er aufbewahrt wird.\n5. Weiterspielen, bis alle Tafeln voll sind, ohne Gewinner und Verlierer.",
  benefices: "Der Alltagswortschatz wächst und das Auge lernt, auf Einzelheiten zu achten. Jedes Kind übt außerdem, zu warten, hinzuschauen und zuzuhören, bevor es handelt.",
  variations: "Den Gegenstand nur mit Worten beschreiben, Das Lotto mit Fotos aus dem eigenen Zuhause basteln, Tier- oder Kleiderlotto spielen, Ein Kind die Karten ziehen lassen",
  conseils_securite: "",
};

export const ACT041: TraductionActivite = {
  titre: "Schätze im Reis",
  materiel_texte: "Mit Lebensmittelfarbe gefärbter Reis, große Wanne, Bettlaken, große Spielfiguren, Sieb, Löffel, Bildkarten",
  deroule: "1. Den Reis am Vortag färben: ihn in einem Beutel mit ein paar Tropfen Lebensmittelfarbe und einem Schuss Essig schütteln und dann flach ausgebreitet trocknen lassen.\n2. Den Reis in eine große Wanne auf einem am Boden ausgebreiteten Laken schütten und ein paar große Figuren darin vergraben.\n3. Die Bildkarten der gesuchten Schätze zeigen und die Kinder dann mit den Händen hineingreifen, graben und mit dem Sieb sieben lassen.\n4. Jeden gefundenen Schatz auf seine Karte legen und dabei benennen.\n5. Danach frei mit dem Löffel umfüllen lassen und zum Schluss das Laken über der Wanne ausschütteln, um den Reis wieder aufzufangen.",
  benefices: "Wühlen und Sieben bieten eine reiche, beruhigende Tasterfahrung. Jeden Schatz auf sein Bild zu legen, verbindet Tasten, Sehen und Sprache.",
  variations: "Pro Jahreszeit nur eine Reisfarbe nehmen, Für die Größeren eine Waage dazustellen, Für die Größeren Holzbuchstaben verstecken, Mit dem Trichter Flaschen füllen",
  conseils_securite: "Roher Reis gelangt leicht in Nase und Ohren und kann zum Ersticken führen: nur für Kinder, die nicht mehr alles in den Mund stecken, und unter ständiger Aufsicht. Heruntergefallene Körner sofort zusammenfegen, denn sie machen den Boden rutschig.",
};

export const ACT042: TraductionActivite = {
  titre: "Seifenschaum schlagen",
  materiel_texte: "Milde Flüssigseife, Wasser, Schneebesen, Wanne, Lebensmittelfarbe, Becher, Löffel",
  deroule: "1. Etwas Wasser und einen kräftigen Spritzer milde Flüssigseife in die Wanne geben.\n2. Gemeinsam mit den Kindern schlagen, bis ein dicker Schaum entsteht, und nach Belieben ein paar Tropfen Lebensmittelfarbe dazugeben.\n3. Die Kinder mit den Händen hineingreifen, Berge bauen, darüberpusten und Becher füllen lassen.\n4. Den Kleinsten etwas Schaum auf ein Tablett vor sich geben.\n5. Am Ende die Hände mit klarem Wasser abspülen und gut abtrocknen.",
  benefices: "Regt den Tastsinn mit einem leichten Material an, das unter den Fingern seine Form verändert. Das Schlagen kräftigt das Handgelenk und macht Freude am Selbermachen.",
  variations: "Badespielzeug im Schaum verstecken, Schaum in jeder Farbe herstellen, Die Puppen mit dem Schaum waschen, Mit dem Finger in den auf einem Tablett verteilten Schaum malen",
  conseils_securite: "Milde, parfümfreie Seife verwenden und die Flasche außer Reichweite aufbewahren. Kontakt mit Augen und Mund vermeiden und nassen Boden sofort aufwischen.",
};

export const ACT043: TraductionActivite = {
  titre: "Warm, kalt oder lauwarm?",
  materiel_texte: "Drei Schüsseln, kaltes Wasser, lauwarmes Wasser, Eiswürfel, Wärmflasche, Waschlappen",
  deroule: "1. Drei Schüsseln vorbereiten: kaltes Wasser mit Eiswürfeln, lauwarmes Wasser, Wasser mit Raumtemperatur, und jede Schüssel selbst am Handgelenk prüfen.\n2. Die Kinder erst einen Finger, dann die ganze Hand in jede Schüssel tauchen lassen und fragen, was sie spüren.\n3. Gemeinsam benennen: kalt, kühl, lauwarm, es prickelt, es lässt einen frösteln.\n4. Eine eingewickelte lauwarme Wärmflasche, einen Eiswürfel und einen nassen Waschlappen fühlen lassen und sie dann von kalt nach warm ordnen.\n5. Im Haus suchen, wo es kalt und wo es warm ist, Kühlschrank, Heizkörper, Backofen, und dabei daran erinnern, was man nie anfasst.",
  benefices: "Die Hand lernt, kalt, kühl und lauwarm zu unterscheiden, und die Wörter kommen dazu. Eine Gelegenheit, darüber zu sprechen, was heiß ist und was man nicht anfasst.",
  variations: "Einen Gegenstand aus Metall mit einem aus Holz vergleichen, Eine Mauer in der Sonne und im Schatten fühlen, Einen Eiswürfel in der Hand schmelzen lassen, Kühles und lauwarmes Apfelmus probieren",
  conseils_securite: "Jede Temperatur vorher am Handgelenk prüfen: niemals heißes Wasser und die Wärmflasche nur lauwarm. Keine Eiswürfel in den Mund der Jüngsten.",
};

export const ACT044: TraductionActivite = {
  titre: "Bällebad",
  materiel_texte: "Planschbecken, Plastikbälle, Handtuch, Eimer",
  deroule: "1. Ein Planschbecken auf der Wiese oder im Wohnzimmer aufblasen und ordentlich hoch mit Plastikbällen füllen.\n2. Den Kleinsten beim Hineinklettern und Hinsetzen helfen, die Größeren über den Rand steigen lassen.\n3. Die Kinder versinken, wühlen, Bälle in die Luft werfen und einander zuwerfen lassen.\n4. Ein Spielzeug auf dem Boden verstecken und vorschlagen, es durch Wühlen wiederzufinden.\n5. Zum Schluss die herausgefallenen Bälle einsammeln und von den Größeren nach Farben in die Eimer sortieren lassen.",
  benefices: "Die Bälle am ganzen Körper regen den Tastsinn an. Sich in einem Material zu bewegen, das nachgibt, übt Gleichgewicht und Koordination.",
  variations: "Die Bälle nach Farben in Eimer sortieren, Bälle aus einem Eimer regnen lassen, Singen und dabei in den Bällen rühren, Im Herbst Laub statt Bällen nehmen",
  conseils_securite: "Nicht mehr als zwei oder drei Kinder gleichzeitig, die Kleinsten getrennt von den Größeren. Saubere, heile Bälle, das Becken im Schatten und immer ein Erwachsener daneben.",
};

export const ACT045: TraductionActivite = {
  titre: "Papprollen entdecken",
  materiel_texte: "Papprollen, Bälle, Tücher, Korb",
  deroule: "1. Papprollen in verschiedenen Längen, ein oder zwei Bälle und ein paar Tücher in einem Korb sammeln.\n2. Das Baby neben den Korb setzen und die Rollen auf seine Weise greifen, klopfen und rollen lassen.\n3. Durch eine Rolle wie durch ein Fernrohr zum Baby schauen und „Kuckuck!“ sagen.\n4. Ein Tuch in einer Rolle verschwinden lassen und das Baby es auf der anderen Seite herausziehen lassen.\n5. Einen Ball durch eine lange, schräg gehaltene Rolle rollen lassen und gemeinsam staunen, wenn er wieder herauskommt.",
  benefices: "Gegenstände durch eine Röhre wandern zu lassen, weckt die Neugier für Drinnen und Draußen. Greifen und Ziehen üben den Pinzettengriff und die Koordination.",
  variations: "In die Rolle hineintröten wie in eine Trompete, Eine lange Rolle als Rutsche an die Wand kleben, Eine mit Glöckchen gefüllte Rolle verschließen, Mit den Größeren die Rollen bemalen",
  conseils_securite: "Aufgeweichte oder zerrissene Pappe sofort entfernen, wenn sie in den Mund wandert. Die Bälle zu groß zum Verschlucken wählen und die Tücher nach dem Spiel wegräumen.",
};

export const ACT046: TraductionActivite = {
  titre: "Schachteln öffnen und schließen",
  materiel_texte: "Schachteln in verschiedenen Formen, Brillenetui, Geldbeutel mit Druckknopf, Mäppchen mit Reißverschluss, kleines Spielzeug",
  deroule: "1. In jeder Schachtel und jedem Täschchen ein Spielzeug verstecken.\n2. Sie dem Kind verschlossen in einem Korb anbieten.\n3. Das Kind herausfinden lassen, wie sich jede öffnen lässt: anheben, ziehen, aufklipsen, aufschieben.\n4. Nur helfen, wenn es ungeduldig wird, und dann die Bewegung in Zeitlupe zeigen.\n5. Die Schachteln gemeinsam wieder schließen und die Spielzeuge erneut verstecken.",
  benefices: "Verfeinert die Fingerkoordination und das Lösen kleiner Probleme. Die Überraschung des versteckten Spielzeugs belohnt jeden Versuch.",
  variations: "Die Deckel mischen und zuordnen lassen, Den Größeren eine Schachtel mit Schlüssel geben, Geräuschvolle Gegenstände verstecken, Beim Öffnen jeden gefundenen Gegenstand benennen",
  conseils_securite: "Die versteckten Spielzeuge zu groß zum Verschlucken wählen und Schachteln ohne scharfe Kanten nehmen. Prüfen, dass kein Scharnier die Finger einklemmen kann.",
};

export const ACT047: TraductionActivite = {
  titre: "Feiner Sprühregen",
  materiel_texte: "Sprühflaschen, kühles Wasser, Handtücher",
  deroule: "1. An einem heißen Tag ein paar Sprühflaschen mit kühlem, sauberem Wasser füllen.\n2. Einen feinen Nebel erst auf die eigenen Hände sprühen, dann auf die der Kinder, die das möchten, und das Gefühl benennen: Das erfrischt, das kitzelt.\n3. Zeigen, wie man den Abzug drückt, bei den Jüngsten mit beiden Händen.\n4. Die Kinder die Blätter der Pflanzen, eine sonnenwarme Mauer oder die Waden einverstandener Freunde besprühen und die Tropfen beobachten lassen.\n5. Zusehen, wie das Wasser in der Sonne trocknet, dann abtrocknen und in den Schatten gehen.",
  benefices: "Der Sprühnebel auf der Haut ist ein sanftes, erfrischendes Gefühl, das jedes Kind in seinem Tempo entdecken kann. Das Drücken kräftigt die Hand, und die Tropfen laden ein zu beobachten, wie Wasser trocknet.",
  variations: "Gefärbtes Wasser auf ein weißes Laken sprühen, Im Sprühnebel in der Sonne einen Regenbogen entstehen lassen, Auf mit Kreide gemalte Kreise zielen, Die Blumen im Garten erfrischen",
  conseils_securite: "Nie in Richtung Gesicht oder Augen sprühen und nur mit dem Einverständnis des Kindes. Sauberes Wasser, Schatten, Sonnenhut und Trinkwasser bei großer Hitze.",
};

export const ACT048: TraductionActivite = {
  titre: "Taschenlampe im Halbdunkel",
  materiel_texte: "Taschenlampen, farbiges Transparentpapier, Bettlaken, Stofftiere",
  deroule: "1. Den Raum mit zugezogenen Vorhängen abdunkeln, aber nicht ganz dunkel machen.\n2. Eine Taschenlampe einschalten und den Lichtkreis über Wände und Decke wandern lassen, die Kinder dürfen ihn fangen.\n3. Jedem Kind, das groß genug ist, eine Lampe geben und es die Dinge im Raum anleuchten und benennen lassen.\n4. Ein farbiges Transparentpapier vor die Lampe halten, um die Farbe des Lichts zu verändern.\n5. Ein Stofftier im Raum verstecken und es mit der Lampe suchen, bevor die Vorhänge wieder aufgehen.",
  benefices: "Schult die visuelle Aufmerksamkeit und hilft, sich spielerisch mit dem Halbdunkel anzufreunden. Das Benennen des Angeleuchteten erweitert den Wortschatz.",
  variations: "Mit den Händen Schattenfiguren an die Wand werfen, Aus dem Laken eine Höhle bauen und darin mit der Lampe eine Geschichte lesen, Dem Lichtkreis krabbelnd folgen, Die Seiten eines Bilderbuchs anleuchten",
  conseils_securite: "Stabile Lampen mit verschraubtem Batteriefach verwenden: Eine verschluckte Batterie ist ein Notfall. Nie in die Augen leuchten.",
};

export const ACT049: TraductionActivite = {
  titre: "Entenangeln in der Wanne",
  materiel_texte: "Große Wanne, lauwarmes Wasser, Quietscheentchen, Siebe, kleine Kescher, Eimer, Handtücher",
  deroule: "1. Die Wanne ein paar Zentimeter hoch mit lauwarmem Wasser füllen, auf einem Handtuch oder draußen im Gras, und die Entchen hineinsetzen.\n2. Die Babys sitzend und gut abgestützt an den Rand setzen, die Größeren knien rundherum.\n3. Die Kleinsten die Entchen mit der ganzen Hand greifen, untertauchen und wieder hochkommen lassen.\n4. Den Größeren ein Sieb oder einen kleinen Kescher geben, um die Entchen einzeln zu angeln und in den Eimer zu legen.\n5. Die geangelten Entchen zählen und wieder ins Wasser setzen, dann die Wanne sofort nach dem Spiel ausleeren.",
  benefices: "Einen schwimmenden Gegenstand zu greifen, der davontreibt, verfeinert die Auge-Hand-Koordination. Wasser fasziniert schon in den ersten Monaten und lädt zum unermüdlichen Erkunden ein.",
  variations: "Bunte Bälle angeln, Sinkendes Spielzeug am Boden suchen lassen, Das Entchen in der gewünschten Farbe angeln, Das Wasser einfärben",
  conseils_securite: "Schon wenige Zentimeter Wasser reichen zum Ertrinken: Ein Erwachsener bleibt von Anfang bis Ende in Griffweite und leert die Wanne sofort. Draußen im Schatten spielen, mit Sonnenhut und Sonnencreme.",
};

export const ACT050: TraductionActivite = {
  titre: "Drei Früchte probieren",
  materiel_texte: "Drei Früchte der Saison, Messer, Schneidebrett, kleine Teller",
  deroule: "1. Drei Früchte der Saison in verschiedenen Farben waschen, zum Beispiel einen Apfel, eine Banane und eine Orange.\n2. Sie den Kindern ganz zeigen und sie anfassen, daran riechen und benennen lassen.\n3. Sie vor den Kindern aufschneiden, mit Abstand zu ihren Händen, und das Innere betrachten: Kerne, Stein, Saft.\n4. Von jeder Frucht ein altersgerechtes Stück probieren lassen und fragen: süß, sauer, saftig, knackig?\n5. Jedes Kind nach seinem Lieblingsobst fragen, ohne jemanden zum Probieren zu zwingen.",
  benefices: "Probieren, Riechen und Beschreiben erweitern den Wortschatz rund um den Geschmack. Das gemeinsame Entdecken hilft den Kindern, neue Lebensmittel anzunehmen.",
  variations: "Drei rohe oder gekochte Gemüsesorten probieren, Einen rohen Apfel mit Apfelmus vergleichen, Die Frucht mit geschlossenen Augen erraten, Einen Obstsalat zum Teilen zubereiten",
  conseils_securite: "Allergien und Ernährungsweise jedes Kindes prüfen. Unter 3 Jahren in kleine, weiche Stücke schneiden oder zerdrücken, Kerne und Steine entfernen und Weintrauben vierteln.",
};

export const ACT051: TraductionActivite = {
  titre: "Mondsand zum Kneten",
  materiel_texte: "Weizenmehl (Gluten), Rapsöl, große Wanne, Sandförmchen, Löffel, Ausstechformen",
  deroule: "1. Acht Becher Mehl und einen Becher Rapsöl in die große Wanne geben.\n2. Gemeinsam mit den Kindern mit den Fingerspitzen vermengen, bis ein weiches Pulver entsteht, das zusammenhält, wenn man es drückt.\n3. Kneten, in die Förmchen drücken, Kuchen stürzen und wieder zerdrücken lassen.\n4. Löffel und Ausstechformen dazugeben, damit das Spiel abwechslungsreich bleibt.\n5. Den Mondsand in einer verschlossenen Dose aufbewahren und zum Schluss Hände waschen.",
  benefices: "Ein erstaunliches Material, pulvrig und formbar zugleich, das beruhigt und beim Konzentrieren hilft. Kneten und Festdrücken kräftigen die Hände.",
  variations: "Für Farbe und Duft etwas Kakao untermischen, Große Muscheln zum Wiederfinden verstecken, Handabdrücke machen, Die Mischung mit Lebensmittelfarbe einfärben",
  conseils_securite: "Weizenmehl enthält Gluten: Allergien prüfen oder Reismehl nehmen. Rohes Mehl wird nicht gegessen, und keine Mehlwolken in der Nähe von Augen und Nase aufwirbeln.",
};

export const ACT052: TraductionActivite = {
  titre: "Stoffquadrate zum Fühlen",
  materiel_texte: "Stoffquadrate mit verschiedenen Oberflächen, Krabbeldecke, Rassel",
  deroule: "1. Etwa zehn Stoffquadrate mit verschiedenen Oberflächen vorbereiten: Samt, Satin, Jeans, Frottee, Webpelz.\n2. Sie wie ein Schachbrett auf der Krabbeldecke auslegen.\n3. Das Baby in Bauchlage in die Mitte legen oder dort hinsetzen und die Stoffe berühren, greifen und zerknüllen lassen.\n4. Sanft mit einem Stoff über seine Hände und Füße streichen und das Gefühl benennen: weich, rau, glatt.",
  benefices: "Die Oberflächen locken die Hand und laden das Baby ein, sich zu bewegen, um sie zu erreichen. Die Zeit in Bauchlage kräftigt Nacken und Rücken.",
  variations: "Die Quadrate zu einem kleinen Stoffbuch zusammennähen, Die Rassel unter einem Quadrat verstecken, Die Stoffe an den Spielbogen hängen, Einen warmen mit einem kühlen Stoff vergleichen",
  conseils_securite: "Saubere Stoffe mit vernähten Rändern, ohne Knöpfe und Perlen. Nie einen Stoff auf dem Gesicht eines Babys liegen lassen und es nur wach und unter den Augen des Erwachsenen auf den Bauch legen.",
};

export const ACT053: TraductionActivite = {
  titre: "Über Luftpolsterfolie laufen",
  materiel_texte: "Luftpolsterfolie mit großen Noppen, breites Klebeband",
  deroule: "1. Eine große Bahn Luftpolsterfolie straff auf den Boden kleben, die Noppen nach oben.\n2. Schuhe ausziehen und die Kinder einladen, darauf zu laufen, zu stampfen oder zu krabbeln.\n3. Dem leisen Knallen lauschen und es mit dem Mund nachmachen: plopp, plopp!\n4. Den Größeren zeigen, wie man eine Noppe zwischen Daumen und Zeigefinger platzen lässt.",
  benefices: "Verbindet ein Gefühl unter den Füßen mit einem Geräusch, was die Kleinsten fesselt. Das Zerdrücken der Noppen mit den Fingerspitzen kräftigt den Pinzettengriff.",
  variations: "Die Folie bemalen und auf ein Blatt drucken, Mit geschlossenen Füßen springen, Ein Spielzeugauto darüberfahren lassen, Ein Spielzeug zum Auspacken einwickeln",
  conseils_securite: "Plastikfolie kann zum Ersticken führen: fest ankleben, abgerissene Stücke sofort wegwerfen und die Folie nach dem Spiel außer Reichweite wegräumen.",
};

export const ACT054: TraductionActivite = {
  titre: "Kochen für die Kuscheltiere",
  materiel_texte: "Kinderküche, Spiellebensmittel, Puppen, Stofftiere, Tischdecke",
  deroule: "1. Eine Tischdecke auf dem Boden ausbreiten und Puppen und Stofftiere als Gäste daraufsetzen.\n2. Die Kinderküche und die Spiellebensmittel daneben bereitstellen.\n3. Die Kinder das Essen zubereiten, den Tisch decken und die Kuscheltiere bedienen lassen.\n4. Auf Einladung mitspielen: probieren, nach Salz fragen, sich beim Koch bedanken.\n5. Zum Schein abspülen und die Kinderküche gemeinsam aufräumen.",
  benefices: "Spielt Alltagshandlungen nach und hilft dem Kind, die Welt der Erwachsenen zu verstehen. Die Gespräche rund ums Essen erweitern den Wortschatz und die Höflichkeitsformeln.",
  variations: "Ein Restaurant mit einer Speisekarte in Bildern eröffnen, Eine Geburtstagsfeier vorbereiten, Vor dem Kochen einkaufen gehen, Den Puppen das Fläschchen geben",
  conseils_securite: "Prüfen, dass Kinderküche und Spiellebensmittel keine Kleinteile haben, vor allem für Kinder unter 3 Jahren.",
};

export const ACT055: TraductionActivite = {
  titre: "Der Puppendoktor",
  materiel_texte: "Arztkoffer, Puppen, Stofftiere, Mullbinden, Pflaster",
  deroule: "1. Eine kleine Praxis einrichten: ein Handtuch als Liege, der Arztkoffer und Puppen und Stofftiere als Patienten.\n2. Eine erste Rollenverteilung vorschlagen: Ein Kind ist der Arzt, ein anderes begleitet sein krankes Kuscheltier.\n3. Das Herz abhören, Fieber messen, ein Pflaster kleben lassen und dabei die Körperteile benennen.\n4. Das Spiel mit Fragen bereichern: Wo tut es weh? Was hilft dagegen?\n5. Die Rollen tauschen und dann den Arztkoffer aufräumen.",
  benefices: "Hilft, sich durch das Nachspielen mit Arztbesuchen anzufreunden. Fördert den Wortschatz rund um den Körper und die Aufmerksamkeit für andere.",
  variations: "Mit den Stofftieren Tierarzt spielen, Ein Wartezimmer mit Büchern einrichten, Ein heruntergefallenes Kuscheltier verarzten, Ein Bilderbuch über den Arztbesuch lesen",
  conseils_securite: "",
};

export const ACT056: TraductionActivite = {
  titre: "Mit dem Puppenwagen spazieren",
  materiel_texte: "Puppenwagen, Puppen, Decken, kleine Tasche",
  deroule: "1. Jede Puppe in ihren Puppenwagen setzen und das Kind sie mit einer Decke zudecken lassen.\n2. Gemeinsam die Tasche für den Spaziergang packen: ein Puppenfläschchen, eine Mütze.\n3. Im Haus oder im Garten spazieren gehen, das Kind schiebt den Wagen in seinem Tempo.\n4. Unterwegs anhalten, um der Puppe etwas zu zeigen: eine Blume, einen Vogel, das Fenster.\n5. Nach Hause kommen, die Puppe herausnehmen, ihr die Mütze abnehmen und sie schlafen legen.",
  benefices: "Spielt einen Alltagsmoment nach und regt die Fantasie rund ums Versorgen an. Das Schieben des Wagens hilft jungen Läufern, sicherer zu stehen und die Richtung zu halten.",
  variations: "Die Stofftiere in einem Korb mit Rollen spazieren fahren, Beim Spaziergang singen, Für die Puppe einkaufen gehen, Eine Pause für das Picknick der Puppen einlegen",
  conseils_securite: "Einen stabilen, niedrigen Puppenwagen wählen: Ein Kind, das gerade laufen lernt, kann beim Abstützen damit umkippen, ein beschwerter Lauflernwagen ist besser geeignet. Draußen einen Weg ohne Stufen und Löcher wählen.",
};

export const ACT057: TraductionActivite = {
  titre: "Der kleine Kaufladen",
  materiel_texte: "Leere Verpackungen, Spielkasse, Pappmünzen, Körbe, Einkaufstaschen",
  deroule: "1. Leere, saubere Verpackungen in ein niedriges Regal stellen: Müslischachteln, Safttüten, ausgespülte Joghurtbecher.\n2. Die Kasse aufstellen und Pappmünzen und Körbe verteilen.\n3. Die Rollen verteilen: ein Verkäufer, ein oder zwei Kunden.\n4. Die Kunden auswählen, nach Waren fragen und bezahlen lassen, und der Verkäufer gibt auf seine Weise Wechselgeld heraus.\n5. Die Rollen tauschen und zum Schluss jede Ware an ihren Platz im Regal räumen lassen.",
  benefices: "Bringt Austausch, Höflichkeit und erste Zahlen ins Spiel. Das Einräumen der Waren nach Sorten übt das Ordnen.",
  variations: "Einen Obst- und Gemüsestand mit Stoffobst aufbauen, Einen Einkaufszettel in Bildern vorbereiten, Die Waren im Korb zählen, Eine Bäckerei mit Broten aus Filz eröffnen",
  conseils_securite: "",
};

export const ACT058: TraductionActivite = {
  titre: "Klebebandstraße für Autos",
  materiel_texte: "Malerkrepp, Spielzeugautos, Bauklötze, Kartons",
  deroule: "1. Mit Klebeband eine Straße auf den Boden kleben: Geraden, Kurven, eine Kreuzung und einen Parkplatz.\n2. Bauklötze als Häuser und einen offenen Karton als Garage dazustellen.\n3. Die Kinder die Autos die Straße entlangfahren lassen.\n4. Gemeinsam Situationen erfinden: eine rote Ampel, eine Panne, einen Zebrastreifen.\n5. Alle Autos auf dem Parkplatz abstellen und das Klebeband gemeinsam wieder ablösen.",
  benefices: "Der Straße mit den Fingern zu folgen, verfeinert die Steuerung der Bewegung. Im Spiel entstehen kleine Geschichten und der Wortschatz rund um die Straße.",
  variations: "Eine Brücke aus einem Buch bauen, Einen Tunnel in einen Schuhkarton schneiden, Eine bunte Straße mit Farbregeln kleben, Die Straße auf Packpapier malen",
  conseils_securite: "Für Kinder unter 3 Jahren nur Autos ohne abnehmbare Kleinteile. Das Klebeband nach dem Spiel ablösen: Abgerissene Stücke landen im Mund.",
};

export const ACT059: TraductionActivite = {
  titre: "Höhle aus Laken und Kissen",
  materiel_texte: "Große Bettlaken, Wäscheklammern, Stühle, Kissen, Decke, Bücher",
  deroule: "1. Ein oder zwei große Laken zwischen Stühlen und Sofa spannen und mit Wäscheklammern befestigen.\n2. Kissen, eine Decke und ein paar Bücher hineinlegen.\n3. Die Kinder hinein- und hinauskrabbeln, ihre Höhle einrichten und bestimmen lassen, was sie ist: ein Haus, eine Grotte, ein Zelt.\n4. Sich gern einladen lassen und die Rolle spielen, die die Kinder vorschlagen.\n5. Zum Schluss die Höhle gemeinsam abbauen und die Laken zusammenlegen.",
  benefices: "Bietet einen Rückzugsort in Kindergröße, der Fantasie und Ruhe fördert. Gemeinsam bauen und erfinden fördert Sprache und Zusammenarbeit.",
  variations: "In der Höhle mit der Taschenlampe eine Geschichte lesen, Die Höhle in ein Campingzelt verwandeln, Die Höhle draußen mit einer Tischdecke bauen, Stofftiere als Bewohner einziehen lassen",
  conseils_securite: "",
};

export const ACT060: TraductionActivite = {
  titre: "Die Verkleidungskiste",
  materiel_texte: "Truhe oder großer Karton, Hüte, Tücher, Jacken, Handtaschen, Schürzen, Spiegel",
  deroule: "1. Die Kiste mit einfachen Kleidungsstücken und Accessoires füllen: Hüte, Tücher, Jacken, Taschen, Schürzen.\n2. Neben der Kiste einen Spiegel auf Kinderhöhe aufstellen.\n3. Jedes Kind wühlen, auswählen und sich allein anziehen lassen und nur bei den Verschlüssen helfen.\n4. Das Kind fragen, wer es geworden ist und was es vorhat, und die Szene dann mit den anderen spielen.\n5. Die Kostüme in die Kiste räumen, jedes Kind legt zusammen, was es getragen hat.",
  benefices: "Ermöglicht, andere Rollen auszuprobieren und der eigenen Fantasie Gestalt zu geben. Sich allein anzuziehen, übt Selbstständigkeit und Feinmotorik.",
  variations: "Eine Themenkiste packen: Feuerwehr oder Piraten, Eine kleine Modenschau mit Musik veranstalten, Fotos für die Eltern machen, Die Kuscheltiere verkleiden",
  conseils_securite: "Für die Jüngsten keine Kordeln, langen Bänder oder kleinen Zierknöpfe. Nichts darf den Hals einschnüren, und der Deckel der Kiste darf nicht über einem Kind zufallen können.",
};

export const ACT061: TraductionActivite = {
  titre: "Hallo? Wer ist da?",
  materiel_texte: "Zwei Spielzeugtelefone",
  deroule: "1. Dem Kind ein Spielzeugtelefon geben und selbst eins behalten.\n2. Das eigene klingeln lassen, „Rrring, rrring!“, und abnehmen: „Hallo, bist du das? Was machst du gerade?“\n3. Seine Antwort abwarten, auch wenn es nur brabbelt, und seine Worte in einem kurzen Satz aufgreifen.\n4. Die Rollen tauschen: Jetzt ruft das Kind den Erwachsenen, sein Kuscheltier oder einen Freund an.",
  benefices: "Ermutigt zum Sprechen und zum Abwechseln im Gespräch. Eine vertraute Handlung der Erwachsenen nachzumachen, begeistert die Kleinsten.",
  variations: "Das Kuscheltier anrufen und ihm vom Tag erzählen, Zwei Kinder gleichzeitig anrufen, Mit den Größeren ein Dosentelefon aus Bechern und Schnur basteln, Ein Essen bei der Kinderküche bestellen",
  conseils_securite: "",
};

export const ACT062: TraductionActivite = {
  titre: "Die Bauernhoftiere heimbringen",
  materiel_texte: "Spielbauernhof, große Tierfiguren, Bauklötze, grüne Spieldecke",
  deroule: "1. Den Bauernhof auf die Decke stellen und die Tiere rundherum verteilen.\n2. Ankündigen, dass es Abend wird und die Tiere nach Hause müssen.\n3. Die Kinder jedes Tier in den Stall bringen lassen, es dabei benennen und seinen Laut nachmachen.\n4. Mit den Bauklötzen Gehege für Kühe, Schafe und Hühner bauen.\n5. Gemeinsam den Tag auf dem Bauernhof erzählen: Aufwachen, Fressen, Auslauf, Schlafengehen.",
  benefices: "Erweitert den Wortschatz rund um Tiere und ihre Jungen. Das Sortieren nach Tierarten führt mitten im Nachahmungsspiel an das Ordnen heran.",
  variations: "Jedem Tier sein Junges zuordnen, Die Tiere mit Heu aus Papier füttern, Ein Bauernhoflied singen, Tierarzt auf dem Bauernhof spielen",
  conseils_securite: "Die Figuren so groß wählen, dass Kinder unter 3 Jahren sie nicht verschlucken können. Prüfen, dass keine Hörner oder Ohren abbrechen.",
};

export const ACT063: TraductionActivite = {
  titre: "Kleine Haushaltshelfer",
  materiel_texte: "Kleiner Besen, Kehrschaufel, Putzlappen, Sprühflasche, Schwämme",
  deroule: "1. Jedem Kind ein Werkzeug in seiner Größe geben: kleiner Besen, Kehrschaufel, Lappen oder Schwamm.\n2. Die Sprühflasche nur mit klarem Wasser füllen, mit nichts anderem.\n3. Immer nur eine Bewegung zeigen: zu einem Häufchen fegen, sprühen und dann wischen, den Schwamm auswringen.\n4. Jedem Kind eine einfache Aufgabe geben: die Stühle abwischen, die Krümel vom Nachmittagsimbiss zusammenfegen, die Spielsachen putzen.\n5. Das Ergebnis gemeinsam bewundern und die Putzsachen an ihren Platz räumen.",
  benefices: "Kinder lieben es, die Handgriffe der Großen nachzumachen und sich nützlich zu fühlen. Fegen und Schrubben fordern die Arme und das Gleichgewicht.",
  variations: "Die niedrigen Fensterscheiben putzen, Die Wäsche nach Farben sortieren, Das Puppengeschirr in einer Wanne spülen, Mit einer über die Hand gezogenen Socke Staub wischen",
  conseils_securite: "Nur klares Wasser verwenden: kein Putzmittel in Reichweite. Prüfen, dass die Werkzeuge keine scharfen Kanten und keinen zu langen Stiel haben.",
};

export const ACT064: TraductionActivite = {
  titre: "Kuscheltier-Picknick",
  materiel_texte: "Tischdecke, Picknickkorb, Puppengeschirr, Spiellebensmittel, Kuscheltiere",
  deroule: "1. Jedes Kind bitten, sein Kuscheltier oder ein Stofftier zu holen.\n2. Gemeinsam den Korb packen: Teller, Becher und Spiellebensmittel.\n3. Den Picknickplatz aussuchen, im Garten oder im Wohnzimmer, und dort die Decke ausbreiten.\n4. Die Kuscheltiere hinsetzen, Essen austeilen und sich beim Picknick unterhalten.\n5. Die Decke zusammenlegen und den Korb mit den Kindern aufräumen.",
  benefices: "Verbindet Nachahmung, Sprache und Teilen. Das eigene Kuscheltier auf einen ausgedachten Ausflug mitzunehmen, gibt Sicherheit und macht Spaß.",
  variations: "Den Nachmittagsimbiss als echtes Picknick essen, In einem Zug aus Stühlen auf eine Fantasiereise gehen, Unterwegs ein Lied singen, Die Kuscheltiere nach dem Essen zum Mittagsschlaf hinlegen",
  conseils_securite: "Draußen das Gras prüfen (Tierkot, Insekten, vom Essen angelockte Wespen) und sich in den Schatten setzen. Für Kinder unter 3 Jahren nur Puppengeschirr ohne Kleinteile.",
};

export const ACT065: TraductionActivite = {
  titre: "Fingermalen",
  materiel_texte: "Fingerfarben, große Papierbögen, Schürzen, Wachstischdecke, Klebeband",
  deroule: "1. Den Tisch mit einer Wachstischdecke abdecken und die Schürzen anziehen.\n2. Vor jedem Kind einen großen Bogen Papier mit etwas Klebeband befestigen.\n3. Zwei oder drei Farben direkt auf das Papier geben.\n4. Mit einem Finger oder der ganzen Hand verstreichen, tupfen und Linien ziehen lassen und dabei die Farben benennen, die sich mischen.\n5. Die Werke flach trocknen lassen und die Hände mit lauwarmem Wasser waschen.",
  benefices: "Eine erste, sehr sinnliche Malerfahrung, ganz ohne Werkzeug, das beherrscht werden muss. Das Kind entdeckt Farben, ihre Mischungen und die Spur, die es hinterlässt.",
  variations: "Auf eine Fensterscheibe malen, Zwei Farben mischen und die dritte entstehen lassen, Fingerabdrücke zu einer Raupe aneinanderreihen, Im Sommer draußen mit den Füßen malen",
  conseils_securite: "Auswaschbare, ungiftige Farbe verwenden, die für Kleinkinder geeignet ist: Sie landet oft im Mund. Bei den Jüngsten bleiben und ihnen die Hände abwischen, bevor sie sich die Augen reiben.",
};

export const ACT066: TraductionActivite = {
  titre: "Bunte Schwammstempel",
  materiel_texte: "Schwämme, Wäscheklammern, Gouache, Pappteller, Papierbögen",
  deroule: "1. Die Schwämme vorab in einfache Formen schneiden: Kreis, Quadrat, Herz, Stern.\n2. An jeden Schwamm eine Wäscheklammer als Griff klemmen.\n3. Etwas Farbe auf die Pappteller geben, eine Farbe pro Teller.\n4. Zeigen, wie man den Schwamm eintaucht, am Rand abstreift und dann mit Druck auf das Papier setzt.\n5. Die Kinder frei stempeln, die Formen übereinandersetzen und die Farben mischen lassen.",
  benefices: "Eintauchen, abstreifen, aufdrücken: Jeder Stempel verlangt Auge-Hand-Koordination und dosierten Druck. Zu sehen, wie die Form erscheint, begeistert die Kinder.",
  variations: "Mit Korken oder Papprollen stempeln, Geschenkpapier gestalten, Mit Textilfarbe auf Stoff stempeln, Eine vorgezeichnete Umrissform ausfüllen",
  conseils_securite: "Neue, feste Schwämme: Ein bröselnder Schwamm hinterlässt Krümel, die Kleinkinder in den Mund stecken; werfen Sie ihn weg, sobald er zerfällt. Abwaschbare, ungiftige Farbe und danach Hände waschen.",
};

export const ACT067: TraductionActivite = {
  titre: "Papiermosaik",
  materiel_texte: "Buntpapier, alte Zeitschriften, Klebestift, Bögen aus dickem Papier, Pinsel",
  deroule: "1. Buntpapier und alte Zeitschriften bereitlegen.\n2. Zeigen, wie man das Papier zwischen Daumen und Zeigefinger in Stücke reißt.\n3. Den Kleber auf dem Blatt verteilen oder die Größeren das selbst machen lassen.\n4. Die Stücke nach Belieben auflegen und mit der Handfläche andrücken lassen.\n5. Das ganze Blatt bekleben oder eine vorgezeichnete Form füllen und dann trocknen lassen.",
  benefices: "Reißen und Kleben verfeinern den Pinzettengriff und das Zusammenspiel beider Hände. Das Kind gestaltet frei und entdeckt Farben und Materialien.",
  variations: "Die Umrissform eines Tieres füllen, Nur Papiere in einer Farbe aufkleben, Stoffreste oder Wellpappe dazunehmen, Ein gemeinsames Wandbild gestalten",
  conseils_securite: "",
};

export const ACT068: TraductionActivite = {
  titre: "Kritzeln zur Musik",
  materiel_texte: "Packpapier, dicke Wachsmalstifte, Klebeband, Lautsprecher, verschiedene Musikstücke",
  deroule: "1. Einen großen Bogen Packpapier auf den Boden kleben und jedem Kind ein oder zwei dicke Wachsmalstifte für kleine Hände geben.\n2. Langsame Musik anmachen und gemeinsam im Rhythmus kritzeln: große Kreise, Wellen.\n3. Zu schneller Musik wechseln und Punkte und Zickzacklinien malen, dann aufhören, wenn die Musik aufhört.\n4. Zum Schluss das Blatt betrachten und die Spuren der langsamen und der schnellen Musik zeigen.",
  benefices: "Verbindet die Bewegung mit dem Rhythmus und lässt den Strich frei fließen, ohne Vorlage und ohne Erwartung an ein Ergebnis. Sogar Babys, die schon sitzen, hinterlassen hier ihre ersten Spuren.",
  variations: "Mit beiden Händen gleichzeitig malen, Auf einem Blatt an der Wand auf Kinderhöhe kritzeln, Mit Ölkreiden auf schwarzem Papier malen, Zur Musik mit dem Pinsel malen",
  conseils_securite: "Dicke, ungiftige Wachsmalstifte für Kleinkinder. Babys kauen darauf: Bleiben Sie direkt daneben und sammeln Sie abgebrochene Stücke sofort auf, da sie zum Ersticken führen können; räumen Sie die Stifte danach weg.",
};

export const ACT069: TraductionActivite = {
  titre: "Salzteig-Anhänger",
  materiel_texte: "Weizenmehl (Gluten), feines Salz, lauwarmes Wasser, Rührschüssel, Nudelholz, Ausstechformen, Strohhalm, Farbe, Band",
  deroule: "1. In einer Rührschüssel zwei Becher Mehl, einen Becher feines Salz und einen Becher lauwarmes Wasser vermischen.\n2. Die Kinder den Teig kneten lassen, bis er glatt ist und nicht mehr an den Fingern klebt.\n3. Ihn mit dem Nudelholz etwa einen Zentimeter dick ausrollen.\n4. Mit den Ausstechformen Formen ausstechen, Muster eindrücken und mit dem Strohhalm ein Loch stechen.\n5. Mehrere Tage an der Luft trocknen lassen oder ohne die Kinder bei niedriger Temperatur im Backofen backen.\n6. Die trockenen Anhänger bemalen und zum Aufhängen ein Band durchziehen.",
  benefices: "Kneten, Ausrollen und Ausstechen kräftigen die Hände und fördern die Koordination. Das Kind folgt Schritt für Schritt einem Rezept und behält etwas zum Verschenken.",
  variations: "Blätter oder Muscheln in den Teig drücken, Dicke Perlen zum Auffädeln formen, Den Teig mit Lebensmittelfarbe einfärben, Obst für die Kinderküche formen",
  conseils_securite: "Weizenmehl: Allergien prüfen. Der sehr salzige Teig wird nicht gegessen, und der Backofen bleibt Sache des Erwachsenen.",
};

export const ACT070: TraductionActivite = {
  titre: "Reifenspuren in Farbe",
  materiel_texte: "Plastikautos, Gouache, Pappteller, Packpapier, Wanne, Seife",
  deroule: "1. Eine lange Bahn Packpapier mit etwas Klebeband auf dem Boden befestigen.\n2. Etwas Farbe auf die Pappteller geben.\n3. Zeigen, wie man die Räder eines Autos durch die Farbe und dann über das Papier rollt.\n4. Die Kinder Straßen, Kurven und Kreuzungen ziehen lassen und die Spuren der verschiedenen Räder vergleichen.\n5. Die Autos nach dem Rennen in der Wanne mit Seifenwasser in die Waschanlage schicken.",
  benefices: "Verbindet Nachahmungsspiel und bildnerisches Gestalten. Das Vergleichen der Reifenspuren schult die Beobachtung.",
  variations: "Noppenbälle durch die Farbe rollen, Für jede Farbe eine eigene Straße ziehen, Ein mit Schnur umwickeltes Nudelholz abrollen, Eine Stadt rund um die Straßen malen",
  conseils_securite: "",
};

export const ACT071: TraductionActivite = {
  titre: "Pinsel aus der Natur",
  materiel_texte: "Holzstäbchen, Wäscheklammern, Gouache, flache Schälchen, Packpapier, Klebeband, Eimer",
  deroule: "1. Mit den Kindern im Garten Blätter, Grashalme, Kiefernnadeln oder verblühte Blumen sammeln.\n2. Jeden Fund mit einer Wäscheklammer an das Ende eines Stäbchens klemmen, sodass ein Pinsel entsteht.\n3. Einen großen Bogen Packpapier an den Zaun kleben oder auf den Boden legen und die Gouache in die Schälchen füllen.\n4. Mit jedem Pinsel malen lassen und die Spuren vergleichen: Gras macht feine Striche, ein Blatt Flecken, eine Blüte Punkte.\n5. Die Pinsel im Eimer ausspülen und die Pflanzen auf den Kompost bringen.",
  benefices: "Die eigenen Werkzeuge herzustellen, weckt die Neugier auf das, was die Natur bietet. Jeder Pinsel hinterlässt eine andere Spur, die man beobachten und vergleichen kann.",
  variations: "Tannenzapfen durch die Farbe rollen, Blätter abdrucken, Kieselsteine bemalen, Mit einem Lavendelzweig malen",
  conseils_securite: "Nur bekannte Pflanzen pflücken, keine Beeren und keine Pilze, und danach Hände waschen. Bei Hitze Sonnenhut, Sonnencreme und Trinkwasser.",
};

export const ACT072: TraductionActivite = {
  titre: "Straßenkreide auf dem Pflaster",
  materiel_texte: "Dicke Straßenkreide, Eimer mit Wasser, Schwamm",
  deroule: "1. Einen Hof, eine Terrasse oder einen Weg wählen, wo garantiert kein Verkehr ist.\n2. Jedem Kind ein paar dicke bunte Kreiden geben.\n3. Frei malen lassen, kniend oder stehend, auf einer großen Fläche.\n4. Den Größeren vorschlagen, einen Weg, ein Hüpfkästchen oder den Umriss eines liegenden Freundes zu malen.\n5. Mit dem nassen Schwamm wegwischen oder das dem nächsten Regen überlassen.",
  benefices: "Das große Format fordert den ganzen Körper und befreit die Bewegung. Die Bodenbilder werden danach zu Hüpf- oder Laufspielen.",
  variations: "Die Kreiden für kräftige Farben in Wasser tauchen, Die Umrisse der Schatten in der Sonne nachmalen, Eine Straße für die Dreiräder malen, Kreise zum Hineinspringen malen",
  conseils_securite: "Auf der Spielfläche darf kein Fahrzeug fahren können, das Tor bleibt geschlossen. Kreide wird nicht gegessen, und bei schönem Wetter Sonnenhut und Trinkwasser.",
};

export const ACT073: TraductionActivite = {
  titre: "Kartoffeldruck",
  materiel_texte: "Kartoffeln, Messer, Gouache, Pappteller, Papierbögen, Küchenpapier",
  deroule: "1. Die Kartoffeln außer Reichweite der Kinder halbieren und in jede Hälfte eine einfache Form schnitzen: Stern, Herz, Dreieck.\n2. Die Schnittfläche mit Küchenpapier trocknen, damit die Farbe haftet.\n3. Die Gouache auf die Pappteller geben.\n4. Zeigen, wie man den Stempel eintaucht und fest auf das Papier drückt, ohne ihn zu verschieben.\n5. Die Kinder Muster, Borten oder Blumensträuße gestalten und die Farbe nach Lust wechseln lassen.",
  benefices: "Übt, den Druck zu dosieren und die Bewegung gezielt zu setzen. Ein Motiv zu wiederholen, führt an Rhythmus und die Gliederung der Fläche heran.",
  variations: "Eine Borte aus zwei abwechselnden Formen drucken, Geschenkpapier bedrucken, Mit halbierten Paprikaschoten stempeln, Einen Stoffbeutel verzieren",
  conseils_securite: "Das Messer bleibt in der Hand des Erwachsenen, und die Formen werden geschnitzt, bevor die Kinder kommen. Rohe Kartoffeln werden nicht gegessen.",
};

export const ACT074: TraductionActivite = {
  titre: "Gemeinsames Farbroller-Bild",
  materiel_texte: "Rolle Packpapier, kleine Farbroller, Gouache, flache Schälchen, Klebeband",
  deroule: "1. Eine lange Bahn Packpapier auf Kinderhöhe an der Wand, an einem Zaun oder auf dem Boden befestigen.\n2. Jede Gouachefarbe in ein eigenes Schälchen füllen und jedem Kind einen kleinen Farbroller geben.\n3. Ein Thema vorschlagen oder frei malen lassen: das Meer, ein Garten, ein Himmel in allen Farben.\n4. Die Kinder nebeneinander mit großen Bewegungen malen und die Farben teilen lassen.\n5. Das getrocknete Bild gemeinsam anschauen und dann im Eingang aufhängen.",
  benefices: "Die großen Armbewegungen und das Malen im Stehen fördern die Grobmotorik. Ein gemeinsames Werk zu schaffen, lehrt, Platz und Farben zu teilen.",
  variations: "Handabdrücke dazusetzen, Mit riesigen Schwämmen malen, Gerissenes Papier auf das getrocknete Bild kleben, Zu jeder Jahreszeit ein Wandbild gestalten",
  conseils_securite: "",
};

export const ACT075: TraductionActivite = {
  titre: "Mandala aus Blättern und Eicheln",
  materiel_texte: "Korb, Herbstblätter, Eicheln, Kastanien, Tannenzapfen, kleine Zweige, Kreide",
  deroule: "1. Zu einem kleinen Spaziergang in den Garten oder Park aufbrechen und im Korb Herbstblätter, Eicheln, Kastanien, Tannenzapfen und Zweige sammeln.\n2. Mit Kreide einen großen Kreis auf den Boden malen oder an Regentagen drinnen ein rundes Tablett nehmen.\n3. Einen ersten Schatz in die Mitte legen und zeigen, wie man die anderen in immer größer werdenden Kreisen darum anordnet.\n4. Jedes Kind seine Funde dazulegen und dabei Farben, Formen und Größen benennen lassen.\n5. Das Mandala fotografieren und dann Wind und Regen überlassen.",
  benefices: "Das Gestalten mit Naturmaterialien fördert den Sinn für Harmonie und Wiederholung. Das Kind betrachtet die Formen und Farben des Herbstes ganz aus der Nähe.",
  variations: "Ein einfarbiges Mandala legen, Aus den Funden ein Gesicht oder ein Tier legen, Im Sommer mit Kieselsteinen und Blumen wiederholen, Die Funde vorher nach Sorten ordnen",
  conseils_securite: "Eicheln, Kastanien und kleine Steine können bei Kindern unter 3 Jahren zum Ersticken führen: unter den Augen des Erwachsenen behalten. Keine Beeren und keine Pilze, und nach der Rückkehr Hände waschen.",
};

export const ACT076: TraductionActivite = {
  titre: "Tupfen mit Wattestäbchen",
  materiel_texte: "Wattestäbchen, Gouache, Deckel, Papierbögen, schwarzer Filzstift",
  deroule: "1. Mit schwarzem Filzstift einen einfachen Umriss auf jedes Blatt malen: einen Baum, eine Schnecke, einen Luftballon.\n2. Ein paar Gouachefarben in Deckel füllen.\n3. Zeigen, wie man das Wattestäbchen eintaucht und senkrecht aufsetzt, um einen Punkt zu machen.\n4. Das Bild mit Punkten füllen lassen, dicht oder locker, in einer oder mehreren Farben.\n5. Trocknen lassen und die Bilder auf Augenhöhe aufhängen.",
  benefices: "Übt das feine Halten eines Werkzeugs und das genaue Tupfen, ein Schritt auf dem Weg zum Stift. Verlangt Ruhe und Konzentration.",
  variations: "Punkte wie Regen unter eine Wolke tupfen, Die Flügel eines Schmetterlings mit spiegelgleichen Punkten verzieren, Immer größere Punkte machen, Für große Punkte einen Korken nehmen",
  conseils_securite: "Ein Wattestäbchen pro Kind, nur im Sitzen benutzt: Es kommt weder in den Mund noch in Nase oder Ohren. Nach dem Malen wegwerfen.",
};

export const ACT077: TraductionActivite = {
  titre: "Ein Mobile für die Babys",
  materiel_texte: "Gymnastikreifen, Schnur, farbiger Fotokarton, Filzstifte, Schere, Locher",
  deroule: "1. Vorab aus Fotokarton einfache Formen in kontrastreichen Farben ausschneiden: Kreise, Sterne, Wolken.\n2. Die Größeren sie mit Filzstiften verzieren lassen, während die Babys von der Krabbeldecke aus zuschauen.\n3. In jede Form ein Loch stanzen und sie an einer Schnur in unterschiedlichen Höhen an den Reifen hängen.\n4. Das Mobile an der Decke aufhängen, über der Krabbeldecke und außer Reichweite der Hände.\n5. Das Baby darunterlegen, das Mobile sanft drehen und mit den Größeren Formen und Farben benennen.",
  benefices: "Das Baby folgt den sich drehenden Formen mit dem Blick und übt so Sehen und Aufmerksamkeit. Die Größeren gestalten etwas für die Kleinen und sind stolz darauf.",
  variations: "Fotos der Kinder aus der Gruppe aufhängen, Angenähte Glöckchen für den Klang ergänzen, Ein schwarz-weißes Mobile für die Kleinsten basteln, Die Formen zu jeder Jahreszeit wechseln",
  conseils_securite: "Das Mobile fest anbringen, nie über einem Bett und nie in Griffweite: Die Schnüre bergen Strangulationsgefahr. Schere und Locher bleiben in der Hand des Erwachsenen.",
};

export const ACT078: TraductionActivite = {
  titre: "Rasseln basteln",
  materiel_texte: "Kleine leere Flaschen, Reis, Linsen, Trichter, buntes Klebeband, Sekundenkleber",
  deroule: "1. Kleine leere, saubere und gut getrocknete Flaschen bereitstellen.\n2. Jede Flasche unter den Augen des Erwachsenen mit dem Trichter mit Reis oder Linsen füllen lassen.\n3. Den Deckel zuschrauben, festkleben und mit Klebeband umwickeln: Das ist Aufgabe des Erwachsenen.\n4. Die Flaschen mit buntem Klebeband verzieren lassen.\n5. Die Rasseln im Takt eines Kinderlieds schütteln, erst laut und dann leise.",
  benefices: "Das eigene Instrument zu bauen, macht Lust auf Musik. Den Klang von Reis und Linsen zu vergleichen, schult das Gehör.",
  variations: "Eine halb volle mit einer fast vollen Flasche vergleichen, Trommeln aus Dosen bauen, Zwei gefüllte Becher Rand an Rand zusammenkleben, Einen Rhythmus vorspielen und nachspielen lassen",
  conseils_securite: "Reis und Linsen gelangen leicht in die Nase und können zum Ersticken führen: nur unter direkter Aufsicht befüllen, Deckel vom Erwachsenen verkleben und abkleben lassen und die Rasseln vor jedem Einsatz prüfen.",
};

export const ACT079: TraductionActivite = {
  titre: "Topfkonzert",
  materiel_texte: "Kochtöpfe, Deckel, Holzlöffel, Blechdosen, Eimer",
  deroule: "1. Töpfe, Deckel, Blechdosen und einen umgedrehten Eimer auf den Boden oder draußen auf die Terrasse stellen.\n2. Jedem Kind einen Holzlöffel geben und es trommeln lassen, um die Klänge zu entdecken.\n3. Gemeinsam spielen: ganz leise, dann ganz laut, dann alle auf einmal aufhören.\n4. Ein bekanntes Kinderlied begleiten und dabei den Rhythmus schlagen.",
  benefices: "Zeigt, dass jeder Gegenstand seine eigene Stimme hat, und verbindet die Bewegung mit dem Klang, den sie erzeugt. Die Kinder üben das Hinhören und das Dosieren ihrer Kraft.",
  variations: "Mit den Händen statt mit Löffeln trommeln, Einen leeren Topf mit einem wassergefüllten vergleichen, Trommelnd im Umzug marschieren, Zwei Deckel wie Becken aneinanderschlagen",
  conseils_securite: "",
};

export const ACT080: TraductionActivite = {
  titre: "Geräuschelotto",
  materiel_texte: "Aufnahmen von Alltagsgeräuschen, Lautsprecher, Tafeln eines Geräuschelottos",
  deroule: "1. Jedem Kind eine Bildtafel geben: Staubsauger, Hund, Regen, Telefon, Türklingel.\n2. Um Ruhe bitten und ein erstes Geräusch vorspielen, ohne etwas zu sagen.\n3. Die Kinder das passende Bild auf ihrer Tafel suchen lassen und das Geräusch zur Kontrolle noch einmal anhören.\n4. Das Geräusch gemeinsam benennen und mit der Stimme nachmachen.\n5. Weiterspielen, bis alle Bilder gefunden sind.",
  benefices: "Das Ohr lernt, ähnliche Geräusche zu unterscheiden und sie mit einem Bild und einem Wort zu verbinden.",
  variations: "Die Geräusche im eigenen Zuhause aufnehmen, Mit geschlossenen Augen die Geräusche der Küche anhören, Geräusche hinter einem Paravent erzeugen und raten lassen, Tierstimmen-Lotto spielen",
  conseils_securite: "",
};

export const ACT081: TraductionActivite = {
  titre: "Laut, leise, Stopp!",
  materiel_texte: "Tamburine, Rasseln, Glöckchen, rotes Tuch",
  deroule: "1. Jedem Kind ein Instrument geben und sich im Kreis hinsetzen.\n2. Die Zeichen erklären: Arme oben heißt laut spielen, Arme unten heißt leise spielen, rotes Tuch heißt alle hören auf.\n3. Nach den Zeichen des Erwachsenen spielen, zuerst langsam.\n4. Die Wechsel beschleunigen und dann einem Kind die Rolle des Dirigenten übergeben.\n5. Mit einer langen Stille enden, die Instrumente abgelegt, und den Geräuschen im Raum lauschen.",
  benefices: "Laut, leise oder gar nicht zu spielen, verlangt Zuhören und Kontrolle über die eigene Bewegung. Der Wechsel zwischen den Vorgaben übt das schnelle Reagieren und das Beachten eines gemeinsamen Zeichens.",
  variations: "Mit einem anderen Zeichen schnell oder langsam spielen, Singen statt spielen, Holz- und Metallinstrumente abwechseln lassen, Immer nur ein Instrument spielen lassen",
  conseils_securite: "",
};

export const ACT082: TraductionActivite = {
  titre: "Ruhige Schlaflieder",
  materiel_texte: "Liederbuch mit Schlafliedern, Kissen, Nachtlicht",
  deroule: "1. Das Licht dämpfen, die Kinder auf Kissen setzen und die Babys auf den Arm nehmen.\n2. Leise ein bekanntes Schlaflied singen, zum Beispiel „Schlaf, Kindlein, schlaf“, und dabei wiegen oder den Rücken streicheln.\n3. Zwei oder drei Schlaflieder aneinanderreihen und die Stimme dabei nach und nach senken.\n4. Am Ende einen Moment Stille lassen und dann langsam in den Tagesablauf zurückkehren.",
  benefices: "Beruhigt und bereitet auf die Ruhezeit vor, besonders vor dem Mittagsschlaf. Die Stimme und der langsame Rhythmus des Schlaflieds geben dem Kleinkind Geborgenheit.",
  variations: "Ein Schlaflied in der Sprache einer Familie singen, Ohne Worte summen, Den Gesang mit einem Regenmacher begleiten, Singend die Kuscheltiere wiegen",
  conseils_securite: "Die Kissen sind für Kinder, die sitzen: Ein Baby, das einschläft, wird auf dem Rücken in sein Bettchen gelegt, nie auf Kissen, ein Sofa oder einen dösenden Erwachsenen. Nachtlicht und Kabel außer Reichweite.",
};

export const ACT083: TraductionActivite = {
  titre: "Einen Regenmacher basteln",
  materiel_texte: "Dicke Papprolle, Alufolie, Reis, Klebeband, Buntpapier, Klebstoff",
  deroule: "1. Ein Ende der Rolle mit einer Pappscheibe und Klebeband verschließen.\n2. Einen langen Streifen Alufolie zu einer Spirale knüllen und in die Rolle schieben.\n3. Die Kinder zwei Handvoll Reis einfüllen lassen und dann das andere Ende verschließen: Das Abkleben übernimmt fest der Erwachsene.\n4. Die Kinder den Regenmacher mit aufgeklebtem Buntpapier verzieren lassen.\n5. Den Regenmacher langsam umdrehen, dem fallenden Regen lauschen und mit schnellem Umdrehen vergleichen.",
  benefices: "Das Kind baut ein Instrument und entdeckt den Zusammenhang zwischen Bewegung und Klang. Dem fallenden Regen zu lauschen, lädt zur Ruhe ein.",
  variations: "Linsen statt Reis nehmen, Einen durchsichtigen Regenmacher in einer Flasche bauen, Eine Gewittergeschichte begleiten, Erst Nieselregen und dann einen Platzregen spielen",
  conseils_securite: "Die Enden fest vom Erwachsenen verschließen und abkleben: Der Reis darf nie herauskommen können. Den Regenmacher vor jedem Einsatz prüfen.",
};

export const ACT084: TraductionActivite = {
  titre: "Ringelreihen im Kreis",
  materiel_texte: "Lautsprecher, Kreisspiellieder",
  deroule: "1. Drinnen oder draußen einen Kreis bilden und sich an den Händen fassen.\n2. Ein einfaches Kreisspiellied singen, zum Beispiel „Ringel, Ringel, Reihe“ oder „Brüderchen, komm tanz mit mir“, und sich dabei langsam drehen.\n3. Die Bewegungen aus dem Lied mitmachen: in die Hocke gehen, in die Hände klatschen, sich verbeugen.\n4. Je nach Lied schneller oder langsamer werden oder die Richtung wechseln.\n5. Zum Schluss in der Mitte sitzen und einen ruhigen Kinderreim sprechen.",
  benefices: "Bringt Bewegung, Rhythmus und Stimme zusammen. Der Kreis schafft ein Gruppengefühl und übt, einer gemeinsamen Bewegung zu folgen.",
  variations: "Eine Polonaise in einer langen Reihe tanzen, Ein Kind in die Mitte des Kreises einladen, Hüpfend im Kreis gehen, Ein Kreisspiel mit dem Wolf in der Mitte spielen",
  conseils_securite: "",
};

export const ACT085: TraductionActivite = {
  titre: "Das Farben-Xylophon",
  materiel_texte: "Buntes Xylophon, zwei Schlägel, Farbkarten",
  deroule: "1. Das Xylophon vor das Kind legen und es frei mit den Schlägeln ausprobieren lassen.\n2. Darauf aufmerksam machen, dass die kleinen Klangplatten hoch und die großen tief klingen.\n3. Eine Farbkarte zeigen und die passende Klangplatte spielen.\n4. Das Kind die gezeigten Farben spielen lassen und dann eine Karte für den Erwachsenen aussuchen lassen.\n5. Eine kleine Folge von zwei oder drei Farben vorspielen und nachspielen lassen.",
  benefices: "Die kurzen und langen Klangplatten machen hohe und tiefe Töne hörbar, und jede Farbe hat ihren Klang. Eine Folge nachzuspielen, übt Gedächtnis und Aufmerksamkeit.",
  variations: "Ein Kinderlied nach der Reihenfolge ausgelegter Karten spielen, Die ganze Tonleiter hinauf- und hinunterspielen, Erst laut und dann leise anschlagen, Abwechselnd je einen Ton spielen",
  conseils_securite: "",
};

export const ACT086: TraductionActivite = {
  titre: "Nach Farben in Schüsseln sortieren",
  materiel_texte: "Farbige Schüsseln, Bauklötze, Bälle, große Flaschendeckel, Tücher",
  deroule: "1. Drei Schüsseln in verschiedenen Farben hinstellen: rot, gelb und grün.\n2. In die Mitte eine Mischung aus Gegenständen in diesen drei Farben schütten.\n3. Zeigen, wie man einen Gegenstand nimmt, seine Farbe nennt und ihn in die passende Schüssel legt.\n4. Das Kind in seinem Tempo sortieren lassen, dabei kommentieren und nicht zu schnell verbessern.\n5. Am Ende gemeinsam Schüssel für Schüssel nachschauen und dann alles mischen, um von vorn zu beginnen.",
  benefices: "Übt, Farben zu erkennen und zu benennen und nach einem Merkmal zu ordnen. Das Hantieren mit den Gegenständen verfeinert den Pinzettengriff.",
  variations: "Nach Form oder Größe sortieren, Die Gegenstände mit einer Zange greifen, Eine vierte Farbe dazunehmen, Die Spielsachen im Zimmer sortieren",
  conseils_securite: "Nur Gegenstände, die zu groß zum Verschlucken sind: Für Kinder unter 3 Jahren ist alles zu klein, was durch eine Klopapierrolle passt.",
};

export const ACT087: TraductionActivite = {
  titre: "Steckpuzzles",
  materiel_texte: "Holzsteckpuzzles mit großen Knöpfen, Puzzles mit wenigen Teilen",
  deroule: "1. Ein passendes Steckpuzzle wählen: drei oder vier Formen mit großen Knöpfen für die Jüngsten, ein Puzzle mit wenigen Teilen für die Größeren.\n2. Die Teile vor dem Kind herausnehmen und eines nach dem anderen benennen.\n3. Das Kind den passenden Platz suchen, das Teil drehen und ausprobieren lassen, es ermutigen und ihm nichts abnehmen.\n4. Jeden Erfolg würdigen und dann das Brett umdrehen, um von vorn zu beginnen.",
  benefices: "Fördert das Erkennen von Formen, die räumliche Orientierung und die Geduld. Das Teil so lange zu drehen, bis es passt, macht das Handgelenk geschickter.",
  variations: "Die Teile im Zimmer verstecken und suchen lassen, Jeder Form einen Gegenstand aus dem Haus zuordnen, Den Platz mit geschlossenen Augen ertasten, Ein Foto des Kindes auf Pappe kleben und in drei Teile schneiden",
  conseils_securite: "",
};

export const ACT088: TraductionActivite = {
  titre: "Das Große in den großen Korb",
  materiel_texte: "Großer Korb, kleiner Korb, große und kleine Bälle, Bauklötze, Stofftiere",
  deroule: "1. Einen großen und einen kleinen Korb nebeneinanderstellen und davor Gegenstände in zwei Größen ausbreiten: einen großen und einen kleinen Ball, einen großen und einen kleinen Bauklotz, ein großes und ein kleines Stofftier.\n2. Übertrieben deutlich vormachen: „Der große Ball kommt in den großen Korb, der kleine Ball in den kleinen.“\n3. Das Kind auf seine Weise einräumen lassen, bei jedem Gegenstand groß oder klein benennen und nicht zu schnell verbessern.\n4. Die Körbe ausleeren und von vorn beginnen oder das Kind frei ausräumen und einräumen lassen.",
  benefices: "Ein erster Schritt zum Sortieren und zum Vergleichen von Größen. Körbe füllen und leeren gefällt den Kleinsten und übt das Greifen.",
  variations: "Mit zwei Körben nach Farben sortieren, Die Schuhe der Großen und der Kleinen sortieren, In Schachteln in verschiedenen Größen einräumen, Ein Lied vom Großen und vom Kleinen singen",
  conseils_securite: "",
};

export const ACT089: TraductionActivite = {
  titre: "Sockenpaare finden",
  materiel_texte: "Sockenpaare, Wäschekorb, Wäscheleine, Wäscheklammern",
  deroule: "1. Etwa zehn gemischte Sockenpaare in verschiedenen Farben und Mustern in den Korb schütten.\n2. Eine Socke herausnehmen und die Kinder ihren Zwilling suchen lassen.\n3. Gemeinsam beschreiben, was die beiden gleich macht: die Farbe, die Streifen, die Punkte, die Größe.\n4. Jedes Kind Paare bilden und nebeneinanderlegen lassen.\n5. Zum Schluss die Paare mit den Klammern an eine niedrig gespannte Wäscheleine hängen.",
  benefices: "Übt genaues Beobachten und Vergleichen. Das Beschreiben der Muster erweitert den Wortschatz.",
  variations: "Socken der Großen und der Kleinen trennen, Das passende Gegenstück in einem Beutel ertasten, Die Paare zählen, Handschuhe oder Hausschuhe zu Paaren ordnen",
  conseils_securite: "",
};

export const ACT090: TraductionActivite = {
  titre: "Vom Kleinsten zum Größten",
  materiel_texte: "Löffel, Bälle, Stapelschachteln, Stofftiere in verschiedenen Größen",
  deroule: "1. Vier oder fünf Gegenstände derselben Art in verschiedenen Größen auswählen, zum Beispiel Löffel.\n2. Sie durcheinander hinlegen und fragen, welcher der kleinste und welcher der größte ist.\n3. Die Gegenstände gemeinsam vom kleinsten zum größten aufreihen und dabei immer zwei miteinander vergleichen.\n4. Mischen und ein Kind die Reihe allein neu legen lassen.\n5. Die Größen benennen: klein, mittel, groß, der allergrößte.",
  benefices: "Führt an das Vergleichen und Ordnen nach Reihenfolge heran, Grundlagen der Mathematik. Erweitert den Wortschatz rund um Größen.",
  variations: "Die Kinder vom kleinsten zum größten aufstellen, Vom leichtesten zum schwersten ordnen, Für jeden Bären von Goldlöckchen die richtige Schüssel finden, Papierstreifen in verschiedenen Längen ordnen",
  conseils_securite: "",
};

export const ACT091: TraductionActivite = {
  titre: "Was fehlt?",
  materiel_texte: "Tablett, Geschirrtuch, Löffel, Schlüssel, Ball, Stift, Spielzeugauto",
  deroule: "1. Vier vertraute Gegenstände auf das Tablett legen und gemeinsam mit den Kindern benennen.\n2. Die Kinder das Tablett einige Augenblicke still betrachten lassen.\n3. Das Tablett mit dem Geschirrtuch abdecken und unauffällig einen Gegenstand wegnehmen.\n4. Das Tuch abnehmen und fragen: „Was fehlt?“\n5. In jeder Runde einen Gegenstand mehr hinlegen oder ein Kind selbst etwas verstecken lassen.",
  benefices: "Trainiert das visuelle Gedächtnis und die Aufmerksamkeit. Das Benennen der Gegenstände erweitert den Wortschatz.",
  variations: "Einen Gegenstand dazulegen statt einen wegzunehmen, Zwei Gegenstände vertauschen, Mit Bildern spielen, Den fehlenden Gegenstand nur beschreiben lassen",
  conseils_securite: "",
};

export const ACT092: TraductionActivite = {
  titre: "Was gehört zusammen?",
  materiel_texte: "Korb, Löffel, Schüssel, Zahnbürste, Zahnputzbecher, Socke, Schuh, Stift, Notizheft",
  deroule: "1. Im Korb Alltagsgegenstände mischen, die paarweise zusammengehören: Löffel und Schüssel, Zahnbürste und Zahnputzbecher, Socke und Schuh, Stift und Notizheft.\n2. Einen Gegenstand herausnehmen, benennen und fragen: „Was gehört dazu?“\n3. Das Kind den Partner suchen und beide Gegenstände nebeneinanderlegen lassen, bei Bedarf die Verwendung vormachen: Mit dem Löffel isst man aus der Schüssel.\n4. Wenn alle Paare gefunden sind, sie mischen und das Kind allein von vorn beginnen lassen.",
  benefices: "Gegenstände nach ihrer Verwendung zuzuordnen, ist eine erste Form des logischen Denkens. Die Wörter und Handgriffe des Alltags festigen sich ganz im Spiel.",
  variations: "Jedem Tier auf Bildern sein Junges zuordnen, Zu jeder Schachtel den passenden Deckel finden, Einen unpassenden Gegenstand hineinschmuggeln, Jeden Gegenstand seinem Raum im Haus zuordnen",
  conseils_securite: "",
};

export const ACT093: TraductionActivite = {
  titre: "Kreise, Quadrate und Dreiecke",
  materiel_texte: "Aus Pappe ausgeschnittene Formen, Stoffbeutel",
  deroule: "1. Vorab Kreise, Quadrate und Dreiecke aus farbiger Pappe ausschneiden.\n2. Jede Form vorstellen, sie benennen und ihren Umriss mit dem Finger nachfahren: Der Kreis rollt, das Quadrat hat vier Ecken.\n3. Die Formen mischen und alle Kreise, dann alle Dreiecke heraussuchen lassen.\n4. Im Raum Gegenstände mit derselben Form suchen: einen runden Teller, ein quadratisches Fenster.\n5. Den Größeren vorschlagen, eine Form aus dem Beutel zu ziehen und sie durch Tasten zu erkennen.",
  benefices: "Führt an das Erkennen von Formen und ihre Namen heran. Die Formen mit Alltagsgegenständen zu verbinden, festigt den Begriff.",
  variations: "Aus den Formen ein Haus oder ein Männchen legen, Gleichzeitig nach Form und Farbe sortieren, Die Formen mit Kreide auf den Boden malen und hineinspringen, Formenlotto spielen",
  conseils_securite: "",
};

export const ACT094: TraductionActivite = {
  titre: "Schatzsuche im Garten",
  materiel_texte: "Körbe, Bildkarten der Schätze, Stempelkissen",
  deroule: "1. Für jedes Kind eine Karte mit drei bis fünf Bildern von Schätzen vorbereiten: ein Blatt, ein Stein, ein Tannenzapfen, eine Feder, eine Blume.\n2. Jedem Kind einen Korb geben und das Suchgebiet abgrenzen, im Garten oder bei Regen drinnen.\n3. Suchen lassen und den Jüngsten helfen, indem man beschreibt, was sie sehen.\n4. Jedes gefundene Bild auf der Karte abstempeln.\n5. Die Funde zusammentragen, vergleichen und benennen, bevor sie in den Garten zurückkommen.",
  benefices: "Schärft die Beobachtung und erweitert den Wortschatz rund um die Natur. Nach einer Bilderliste zu suchen, führt an das Lesen von Anleitungen heran.",
  variations: "Farbenjagd: etwas Rotes finden, Jagd nach weichen oder pieksigen Oberflächen, Bei Regen Gegenstände im Haus verstecken, Die Funde fotografieren",
  conseils_securite: "Das Suchgebiet abgrenzen und alle Kinder im Blick behalten. Keine Beeren, keine Pilze und keine kleinen Steine in den Mund, und nach der Rückkehr Hände waschen.",
};

export const ACT095: TraductionActivite = {
  titre: "Lupe und kleine Krabbeltiere",
  materiel_texte: "Lupen, Becherlupe, kleine Schaufel, Bilderbuch der Krabbeltiere",
  deroule: "1. Mit den Kindern im Garten einen Stein, ein Holzscheit oder einen Laubhaufen anheben.\n2. Beobachten, was sich darunter versteckt: Asseln, Ameisen, Regenwürmer, Schnecken.\n3. Ein kleines Tier vorsichtig mit der Schaufel in die Becherlupe setzen, um es aus der Nähe zu betrachten.\n4. Seine Beine zählen, anschauen, wie es sich bewegt, und seinen Namen im Bilderbuch suchen.\n5. Das Tierchen dorthin zurücksetzen, wo es gefunden wurde, und den Stein behutsam wieder hinlegen.",
  benefices: "Weckt die forschende Neugier und den Respekt vor Lebewesen. Erweitert den Wortschatz rund um die Natur und den Körperbau der Tiere.",
  variations: "Das beobachtete Tierchen malen, Der Spur einer Schnecke folgen, Ein Insektenhotel aufstellen, Ameisen rund um einen Brotkrümel beobachten",
  conseils_securite: "Keine Wespen, Bienen, Prozessionsraupen oder Spinnen anfassen: Die Tierchen nimmt nur der Erwachsene in die Hand. Nach der Aktivität Hände waschen und in der Sonne einen Hut tragen.",
};

export const ACT096: TraductionActivite = {
  titre: "Zimmerpflanzen gießen",
  materiel_texte: "Kleine Gießkanne, Topfpflanzen, Schwamm",
  deroule: "1. Die kleine Gießkanne zu einem Drittel füllen und zeigen, wie man sie mit beiden Händen hält, eine am Griff, die andere unter der Tülle.\n2. Mit dem Kind die Erde der Pflanzen befühlen: Ist sie trocken, hat die Pflanze Durst, ist sie feucht, braucht sie nichts.\n3. Das Kind das Wasser langsam an den Fuß jeder durstigen Pflanze gießen lassen.\n4. Übergelaufenes gemeinsam aufwischen und die Gießkanne an ihren Platz stellen.",
  benefices: "Den Wasserstrahl zu dosieren, verlangt echte Kontrolle über das Handgelenk. Sich um eine Pflanze zu kümmern, macht verantwortungsbewusst und lässt das Wachsen beobachten.",
  variations: "Einem Gießkalender in Bildern folgen, Draußen das Gemüsebeet oder die Blumenkästen gießen, Die Blätter besprühen, Eine gegossene mit einer vergessenen Pflanze vergleichen",
  conseils_securite: "Nur ungiftige Pflanzen in Reichweite der Kinder lassen und prüfen, dass kein schwerer Topf umkippen kann. Verschüttetes Wasser aufwischen, denn es macht den Boden rutschig.",
};

export const ACT097: TraductionActivite = {
  titre: "Vogelfutter im Becher",
  materiel_texte: "Leere Joghurtbecher, Pflanzenfett, Körnermischung ohne Erdnüsse, Schnur, Holzstäbchen, Rührschüssel, Löffel",
  deroule: "1. Außer Reichweite der Kinder ein Loch in den Boden jedes Joghurtbechers bohren und eine Schnur durchziehen, die an einem Holzstäbchen festgeknotet ist.\n2. Das Pflanzenfett fern von den Kindern bei schwacher Hitze schmelzen und abkühlen lassen, bis es nur noch lauwarm ist.\n3. Die Kinder die Körner in der Schüssel mit einem Löffel unter das lauwarme Fett mischen lassen.\n4. Die Becher mit der Mischung füllen, festdrücken und kühl aushärten lassen.\n5. Die Becher mit der Öffnung nach unten an einen Ast hängen, den man vom Fenster aus sieht, und in den folgenden Tagen die Besucher beobachten.",
  benefices: "Lässt die Wintervögel entdecken und zeigt, wie man für sie sorgen kann. Vermengen und Festdrücken üben die Hände, und das Beobachten am Fenster geht über Wochen weiter.",
  variations: "Apfelscheiben auf eine Schnur fädeln, Mit Klebepunkten ein Heft der gesehenen Vögel führen, Tannenzapfen mit Fett und Körnern füllen, Eine Wasserschale für die Vögel aufstellen",
  conseils_securite: "Das geschmolzene Fett handhabt nur der Erwachsene, und die Mischung wird erst lauwarm an die Kinder gegeben. Körner ohne Erdnüsse wählen, danach Hände waschen und die Vögel nur im Winter füttern.",
};

export const ACT098: TraductionActivite = {
  titre: "Die Geräusche draußen",
  materiel_texte: "Decke, Bilderbuch mit Naturgeräuschen",
  deroule: "1. Sich im Garten auf eine Decke setzen oder im Wohnzimmer bei offener Gartentür und um Ruhe bitten.\n2. Gemeinsam mit den Kindern die Augen schließen und eine lange Weile lauschen.\n3. Jedes Kind fragen, was es gehört hat: einen Vogel, den Wind in den Bäumen, ein Auto, einen Hund.\n4. Jedes Geräusch mit der Stimme nachmachen und im Bilderbuch wiederfinden.\n5. Noch einmal lauschen und bei jedem neuen Geräusch die Hand heben oder die Geräusche an den Fingern abzählen.",
  benefices: "Schärft Gehör und Aufmerksamkeit und lehrt, einen ruhigen Moment zu genießen. Die Geräusche draußen zu benennen, erweitert den Wortschatz rund um die Natur.",
  variations: "Morgens und nachmittags lauschen und vergleichen, Die Geräusche aufnehmen und noch einmal anhören, Unter einem Dach dem Regen lauschen, Ein Naturgeräusch machen und raten lassen",
  conseils_securite: "",
};

export const ACT099: TraductionActivite = {
  titre: "Die Farbpalette des Gartens",
  materiel_texte: "Pappstreifen, transparente Klebefolie, Klebeband, Filzstifte, Korb",
  deroule: "1. Für jedes Kind einen Pappstreifen vorbereiten: mit Filzstift eine Reihe farbiger Kreise malen, grün, gelb, rot und braun, und direkt darunter einen Streifen Klebefolie mit der Klebeseite nach oben befestigen.\n2. Zu einem Spaziergang im Garten oder im Viertel aufbrechen und für jede Farbe etwas aus der Natur suchen.\n3. Jeden Fund unter den Kreis in seiner Farbe kleben: Grashalm, Blütenblatt, Blatt, Stück Rinde.\n4. Stehen bleiben, um die Farbtöne zu betrachten und zu benennen: hellgrün, dunkelgrün, goldgelb.\n5. Die Paletten nach der Rückkehr vergleichen und aufhängen.",
  benefices: "Schärft den Blick für die Farben der Natur und ihre Abstufungen. Jeden Fund einer Farbe zuzuordnen, übt das Ordnen.",
  variations: "Nur nach verschiedenen Grüntönen suchen, Die Palette zu jeder Jahreszeit neu gestalten, Einen gemeinsamen Regenbogen legen, Jede gefundene Farbe fotografieren",
  conseils_securite: "Nur aufsammeln, was heruntergefallen ist oder reichlich wächst, niemals Beeren oder Pilze. Die Kinder auf dem Gehweg an der Hand halten und nach der Rückkehr Hände waschen.",
};

export const ACT100: TraductionActivite = {
  titre: "Das Wetter am Morgen",
  materiel_texte: "Wetterrad aus Pappe, Wäscheklammer, Teddybär, Puppenkleidung",
  deroule: "1. Ein Wetterrad aus Pappe mit Bildern basteln: Sonne, Wolken, Regen, Wind, Schnee.\n2. Jeden Morgen mit den Kindern durchs Fenster den Himmel anschauen oder kurz vor die Tür treten, um die Luft zu spüren.\n3. Fragen: Ist es warm oder kalt? Ist es windig? Ist der Boden nass?\n4. Ein Kind die Wäscheklammer an das richtige Bild stecken lassen.\n5. Den Teddy passend zum Wetter anziehen: Mütze, Regenjacke oder Sonnenhut.",
  benefices: "Das tägliche Beobachten des Wetters hilft, Regelmäßigkeiten und Veränderungen zu erkennen. Wetter und Kleidung zu verbinden, bereitet das Kind darauf vor, sich selbst passend zur Jahreszeit anzuziehen.",
  variations: "Einen Wetterkalender für die Woche führen, Den Regen in einem Messbecher messen, Die Form der Wolken beobachten, Ein Regen- oder Sonnenlied singen",
  conseils_securite: "Nie direkt in die Sonne schauen, auch nicht ganz kurz. Nur mit dem Erwachsenen vor die Tür treten und nie auf der Straßenseite.",
};

const traductions: Record<string, TraductionActivite> = {
  ACT001,
  ACT002,
  ACT003,
  ACT004,
  ACT005,
  ACT006,
  ACT007,
  ACT008,
  ACT009,
  ACT010,
  ACT011,
  ACT012,
  ACT013,
  ACT014,
  ACT015,
  ACT016,
  ACT017,
  ACT018,
  ACT019,
  ACT020,
  ACT021,
  ACT022,
  ACT023,
  ACT024,
  ACT025,
  ACT026,
  ACT027,
  ACT028,
  ACT029,
  ACT030,
  ACT031,
  ACT032,
  ACT033,
  ACT034,
  ACT035,
  ACT036,
  ACT037,
  ACT038,
  ACT039,
  ACT040,
  ACT041,
  ACT042,
  ACT043,
  ACT044,
  ACT045,
  ACT046,
  ACT047,
  ACT048,
  ACT049,
  ACT050,
  ACT051,
  ACT052,
  ACT053,
  ACT054,
  ACT055,
  ACT056,
  ACT057,
  ACT058,
  ACT059,
  ACT060,
  ACT061,
  ACT062,
  ACT063,
  ACT064,
  ACT065,
  ACT066,
  ACT067,
  ACT068,
  ACT069,
  ACT070,
  ACT071,
  ACT072,
  ACT073,
  ACT074,
  ACT075,
  ACT076,
  ACT077,
  ACT078,
  ACT079,
  ACT080,
  ACT081,
  ACT082,
  ACT083,
  ACT084,
  ACT085,
  ACT086,
  ACT087,
  ACT088,
  ACT089,
  ACT090,
  ACT091,
  ACT092,
  ACT093,
  ACT094,
  ACT095,
  ACT096,
  ACT097,
  ACT098,
  ACT099,
  ACT100,
};

export default traductions;
