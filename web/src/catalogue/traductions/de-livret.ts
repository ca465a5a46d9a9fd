import type { TraductionActivite } from './types';

// German texts of the booklet activities, laid over the French records by id.

export const ACT101: TraductionActivite = {
  titre: "Seifenblasen",
  materiel_texte: "Seifenblasenfläschchen mit Pustestab",
  deroule: "1. Die Kinder sitzend oder stehend dem Erwachsenen gegenüber aufstellen, draußen mit dem Rücken zum Wind.\n2. Eine erste Ladung Seifenblasen sanft über die Kinder pusten und zuschauen, wie sie herunterschweben.\n3. Die Kinder einladen, den Blasen mit den Augen zu folgen, die Hand auszustrecken und sie mit der Fingerspitze platzen zu lassen.\n4. Höher oder weiter pusten, damit die Laufkinder hinterherlaufen, sich auf die Zehenspitzen stellen oder in die Hände klatschen.\n5. Die Größeren selbst pusten lassen, während der Erwachsene den Stab hält, und ihnen zeigen, wie man pustet, ohne einzusaugen.",
  benefices: "Einer Seifenblase mit den Augen folgen und sie fangen üben das Verfolgen mit dem Blick und die Auge-Hand-Koordination. Seifenblasen fesseln schon die Kleinsten und beruhigen eine unruhige Gruppe.",
  variations: "Die Blasen mit dem Fuß oder dem Ellbogen platzen lassen, Die gefangenen Blasen zählen, Mit einem Ring aus ummanteltem Draht riesige Blasen pusten",
  conseils_securite: "Das Fläschchen außer Reichweite halten: Seifenblasenflüssigkeit ist nicht zum Trinken und brennt in den Augen. Den Boden aufwischen, der rutschig wird, und ein betroffenes Auge mit klarem Wasser ausspülen.",
};

export const ACT102: TraductionActivite = {
  titre: "Schwarz-Weiß-Kontrastkarten",
  materiel_texte: "Schwarz-Weiß-Karten, Krabbeldecke",
  deroule: "1. Das Baby auf den Rücken oder auf den Bauch auf die Krabbeldecke legen, wenn es richtig wach und entspannt ist.\n2. Eine kontrastreiche Karte (Schachbrett, Spirale, stilisiertes Gesicht) etwa 25 cm vor seine Augen halten und leise mit ihm sprechen.\n3. Die Karte langsam von links nach rechts bewegen, beobachten, ob es ihr mit dem Blick folgt, und dann eine Pause machen.\n4. Die Karte wechseln, wenn sein Blick abschweift, und aufhören, sobald es gähnt, weint oder den Kopf wegdreht.",
  benefices: "Schwarz-weiße Muster kann ein junges Baby am besten erkennen: Sie fesseln seine Aufmerksamkeit und üben das Verfolgen mit dem Blick. Zugleich ist es ein Moment der Zweisamkeit.",
  variations: "Die Karten mit schwarzem Filzstift auf weißen Karton malen, In der Bauchlage eine Karte vor dem Baby aufstellen, Ab etwa 4 Monaten zu rot-schwarzen Karten wechseln",
  conseils_securite: "Laminierte Karten mit abgerundeten Ecken verwenden und nie unbeaufsichtigt in Reichweite des Babymunds lassen. Kurze Einheiten: auf Müdigkeitszeichen achten.",
};

export const ACT103: TraductionActivite = {
  titre: "Massage für kleine Füße",
  materiel_texte: "Pflanzenöl, Handtuch, Wickelauflage",
  deroule: "1. Einen ruhigen Moment mit Abstand zu den Mahlzeiten in einem gut geheizten Raum wählen und Hände waschen.\n2. Das Baby auf den Rücken auf ein weiches Handtuch legen und ihm Socken und Hose ausziehen, dabei jeden Handgriff ankündigen.\n3. Einen Tropfen Öl in den eigenen Händen anwärmen und den Fuß langsam von der Ferse zu den Zehen mit sanftem Druck massieren.\n4. Jeden Zeh summend zwischen zwei Fingern rollen, dann zum anderen Fuß wechseln.\n5. Aufhören, sobald sich das Baby verkrampft oder abwendet, es wieder anziehen und noch ein wenig kuscheln.",
  benefices: "Die sanfte, umhüllende Berührung beruhigt das Baby und stärkt sein Vertrauen zum Erwachsenen. Sie hilft ihm auch, seine Füße zu entdecken, einen Teil seines Körpers, den es selten sieht.",
  variations: "Die Hände genauso massieren, Ohne Öl über der Kleidung massieren, Jeden Zeh mit einem kleinen Fingerspiel begleiten",
  conseils_securite: "Das Einverständnis der Eltern einholen und das Öl mit ihnen aussuchen: keine ätherischen Öle und kein Mandel- oder Erdnussöl, die Allergien fördern können. Ein krankes oder fieberndes Baby oder eines mit verletzter Haut nie massieren.",
};

export const ACT104: TraductionActivite = {
  titre: "Plaudern unter vier Augen",
  materiel_texte: "Stillkissen, Krabbeldecke",
  deroule: "1. Das Baby auf die Decke legen oder in ein Stillkissen betten, sein Gesicht etwa 30 cm von dem des Erwachsenen entfernt.\n2. Warten, bis es hinschaut, dann langsam, mit singender Stimme und deutlicher Mimik mit ihm sprechen.\n3. Wenn es gurrt, mit den gleichen Lauten antworten und dann schweigen, damit es wieder an der Reihe ist – wie in einem echten Gespräch.\n4. In Worte fassen, was es tut („Du streckst die Zunge raus!“), und aufhören, wenn es den Blick abwendet.",
  benefices: "Diese ersten Wechsel im Dialog legen die Grundlage für Kommunikation und Sprache. Gehört und nachgeahmt zu werden stärkt das Vertrauen des Babys.",
  variations: "Dasselbe Zwiegespräch beim Wickeln führen, Sich zu zweit in einem Babyspiegel anschauen, Die Zunge herausstrecken oder den Mund weit öffnen und auf die Nachahmung warten",
  conseils_securite: "Ein Baby nie allein oder schlafend im Stillkissen lassen: Es kann hineinrutschen und ersticken.",
};

export const ACT105: TraductionActivite = {
  titre: "Bauchlage vor dem Spiegel",
  materiel_texte: "Babyspiegel (bruchsicher), Krabbeldecke, Handtuch",
  deroule: "1. Das wache Baby auf eine feste Unterlage auf den Bauch legen, bei Bedarf mit einem gerollten Handtuch unter der Brust.\n2. Einen bruchsicheren Babyspiegel aufrecht vor ihm auf Augenhöhe aufstellen.\n3. Sich ihm gegenüber hinlegen, mit ihm sprechen und an den Spiegel tippen, damit es den Kopf hebt.\n4. Jede Anstrengung loben und es wieder auf den Rücken drehen, sobald es weint oder den Kopf ablegt.\n5. Mehrmals am Tag für ein paar Minuten wiederholen und die Dauer nach und nach verlängern.",
  benefices: "Die Bauchlage stärkt Nacken, Rücken und Arme und bereitet das Drehen, Sitzen und Krabbeln vor. Der Spiegel gibt dem Baby einen guten Grund, den Kopf zu heben.",
  variations: "Das Baby bäuchlings auf die Brust des liegenden Erwachsenen legen, Statt des Spiegels eine bunte Rassel mit Glöckchen nehmen, Verschiedene Stoffe unter seine Hände legen",
  conseils_securite: "Nur wenn das Baby wach ist und unter den Augen des Erwachsenen. Schläft es ein, wird es auf den Rücken gedreht: Ein Baby schläft immer in Rückenlage.",
};

export const ACT106: TraductionActivite = {
  titre: "Der Schatzkorb",
  materiel_texte: "Flacher Korb, Holzlöffel, Schneebesen, Wollknäuel, Schwamm, Bürste, Tannenzapfen",
  deroule: "1. Einen flachen, stabilen Korb mit etwa zwölf Alltagsgegenständen aus verschiedenen Materialien füllen: Holzlöffel, kleiner Schneebesen, Wollknäuel, Naturschwamm, Bürste, großer Tannenzapfen.\n2. Das Baby gut gestützt neben den Korb setzen, mit einem Kissen im Rücken, wenn es noch unsicher sitzt.\n3. Sich ganz in die Nähe setzen, still und aufmerksam, und es auswählen, in den Mund nehmen, klopfen und vergleichen lassen, ohne einzugreifen.\n4. Auf seine Blicke antworten und den Gegenstand benennen, den es zeigt, ohne sein Erkunden zu unterbrechen.\n5. Die Gegenstände nach dem Spiel waschen und jede Woche ein paar austauschen.",
  benefices: "Echte Gegenstände in verschiedenen Formen, Gewichten und Materialien frei zu erkunden spricht alle Sinne an und fördert die Konzentration. Das Baby wählt, entscheidet und entdeckt in seinem Tempo.",
  variations: "Einen Korb aus nur einem Material zusammenstellen: alles aus Holz oder alles aus Metall, Geräuschvolle Gegenstände dazulegen, Den Korb zwei gegenübersitzenden Babys anbieten",
  conseils_securite: "Jeden Gegenstand prüfen: größer als die Faust des Babys, ohne Kleinteile, Splitter, scharfe Kanten oder Schnüre. Der Erwachsene bleibt immer daneben, auch wenn er nicht eingreift.",
};

export const ACT107: TraductionActivite = {
  titre: "Schüttelflaschen",
  materiel_texte: "Plastikflaschen, Glitzer, Perlen, Reis, Sekundenkleber, Klebeband",
  deroule: "1. Vorab mehrere kleine durchsichtige Flaschen füllen: eine mit Wasser und Glitzer, eine mit Reis, eine mit Perlen, eine mit gefärbtem Wasser und Öl.\n2. Jeden Deckel mit Sekundenkleber festkleben und mit dickem Klebeband umwickeln.\n3. Die Flaschen neben die sitzenden oder auf dem Bauch liegenden Babys auf den Boden legen und sie greifen und rollen lassen.\n4. Eine Flasche neben dem Kind schütteln, damit es das Geräusch hört oder den Glitzer wirbeln sieht, und sie ihm dann reichen.\n5. Es frei spielen lassen, beobachten, welche Flaschen es am liebsten mag, und am Ende die Deckel kontrollieren.",
  benefices: "Schütteln, Rollen und Beobachten, was sich innen bewegt, fördern das Greifen, die Aufmerksamkeit und das Entdecken von Ursache und Wirkung. Jede Flasche klingt und bewegt sich anders.",
  variations: "Eine Flasche mit Wasser und langsam sinkenden großen Knöpfen füllen, Eine volle und eine leere Flasche vergleichen, Mit den Größeren die zwei gleich klingenden Flaschen finden",
  conseils_securite: "Deckel festkleben und mit Klebeband umwickeln und vor jedem Spiel kontrollieren: Der Inhalt darf nie herauskommen. Gesprungene oder angekaute Flaschen sofort aussortieren.",
};

export const ACT108: TraductionActivite = {
  titre: "Kuckuck-Spiel mit dem Tuch",
  materiel_texte: "Tuch, Kuscheltier",
  deroule: "1. Sich dem Baby gegenübersetzen, ein leichtes Tuch in der Hand, und seinen Blick einfangen.\n2. Das eigene Gesicht hinter dem Tuch verstecken und fragen „Wo bin ich?“, kurz warten und es dann mit Schwung herunterziehen: „Kuckuck!“\n3. Danach sein Kuscheltier vor seinen Augen unter dem Tuch verstecken und es ermutigen, es durch Wegziehen des Tuchs wiederzufinden.\n4. Zum Schluss das Tuch auf den Kopf des Babys legen, damit es es selbst wegzieht und zu seiner großen Freude wieder auftaucht.",
  benefices: "Ein Gesicht oder ein Spielzeug verschwinden und wieder auftauchen zu sehen hilft dem Baby zu verstehen, dass etwas noch da ist, auch wenn es es nicht sieht. Diese Entdeckung hilft ihm auch, Trennungen zu verkraften.",
  variations: "Sich hinter einem Möbelstück oder einer Tür verstecken, Das Kuscheltier unter einem von zwei Tüchern verstecken, Das Kuscheltier mit einem kleinen Lied wieder auftauchen lassen",
  conseils_securite: "Ein leichtes, luftdurchlässiges Tuch nehmen und nie auf dem Gesicht liegen lassen: Das Kind muss es mit einer Handbewegung selbst wegziehen können. Das Tuch nach dem Spiel wegräumen.",
};

export const ACT109: TraductionActivite = {
  titre: "Krabbeltunnel",
  materiel_texte: "Stofftunnel, Kissen, Ball",
  deroule: "1. Einen Stofftunnel auf einer Matte auseinanderziehen und beide Enden mit Kissen abstützen.\n2. Sich ans andere Ende setzen, durch die Öffnung nach dem Kind schauen und es rufen.\n3. Einen Ball durch den Tunnel rollen, damit es Lust bekommt, ihn auf allen vieren zu holen.\n4. Das Kind am Ausgang mit Lob empfangen und es dann noch einmal in die eine oder andere Richtung krabbeln lassen.\n5. Zögert ein Kind, den Tunnel durch Zusammenschieben verkürzen oder durch ein Laken ersetzen, das über zwei Stühle gespannt ist.",
  benefices: "Durch einen engen Raum zu krabbeln festigt das Krabbeln, die Koordination von Armen und Beinen und die Wahrnehmung des eigenen Körpers im Raum. Aus dem Tunnel zu kommen und den Erwachsenen wiederzufinden beruhigt und macht Spaß.",
  variations: "Am Ausgang Kissen zum Überklettern hinlegen, Ein Kuscheltier in der Mitte des Tunnels verstecken, Einen Tunnel aus beidseitig offenen Kartons bauen",
  conseils_securite: "Der Tunnel liegt stabil auf weichem Boden, ohne herausstehendes Gestell. Immer nur ein Kind im Tunnel, und beide Öffnungen bleiben im Blick.",
};

export const ACT110: TraductionActivite = {
  titre: "Der Ball rollt zu dir",
  materiel_texte: "Weicher Ball",
  deroule: "1. Sich dem Kind gegenüber auf den Boden setzen, die Beine gegrätscht wie eine Gasse, das Kind ebenfalls mit gegrätschten Beinen.\n2. Einen großen weichen Ball sanft zu ihm rollen und dabei seinen Namen sagen.\n3. Das Kind ermutigen, ihn mit den Händen aufzuhalten und dann mit beiden Händen zurückzuschieben.\n4. Den Kreis für andere Kinder öffnen: Man sagt den Namen dessen, dem man den Ball zurollt.\n5. Bei Laufkindern den Ball etwas weiter rollen und sie hinterherlaufen lassen.",
  benefices: "Den Ball aufhalten und zurückrollen fördern die Koordination beider Hände, die Aufmerksamkeit und das Gleichgewicht im Sitzen. Warten, bis man dran ist, und die Namen sagen lassen ein echtes gemeinsames Spiel entstehen.",
  variations: "Den Ball über ein schräges Brett rollen lassen, Mit einem Glöckchenball spielen, Mit den Größeren mit dem Fuß zurückspielen",
  conseils_securite: "Ein leichter, weicher Ball, zu groß für den Mund. Draußen weit weg von der Straße und von jedem Gewässer spielen.",
};

export const ACT111: TraductionActivite = {
  titre: "Einwurfdose für Deckel",
  materiel_texte: "Dose mit Deckel, Schraubdeckel von Gläsern, Cutter, Klebeband",
  deroule: "1. Außer Sichtweite der Kinder mit dem Cutter einen Schlitz in den Plastikdeckel einer leeren Dose schneiden und die Kanten mit Klebeband einfassen.\n2. Etwa zehn große Schraubdeckel von Gläsern oder ausreichend breite Holzchips sammeln.\n3. Langsam zeigen, wie man einen Deckel durch den Schlitz steckt, und auf das Geräusch hören, wenn er hineinfällt.\n4. Das Kind probieren lassen, den Deckel drehen, um die richtige Richtung zu finden, und es ermutigen, ohne es ihm abzunehmen.\n5. Die Dose öffnen, alles herausholen, die Deckel zählen und von vorn beginnen.",
  benefices: "Einen Gegenstand so zu drehen, dass er durch einen Schlitz passt, übt Genauigkeit, die Drehung des Handgelenks und die Auge-Hand-Koordination. Das Geräusch beim Hineinfallen belohnt jeden Erfolg.",
  variations: "Ein rundes Loch für Bälle ausschneiden, Spielkarten durch einen schmaleren Schlitz stecken, Ein deckelfressendes Gesicht auf die Dose malen",
  conseils_securite: "Die Einsteckteile müssen zu groß sein, um durch eine Klopapierrolle zu passen, und die Schlitzkanten werden vor jedem Spiel geprüft. Der Cutter bleibt außer Reichweite.",
};

export const ACT112: TraductionActivite = {
  titre: "Becherturm zum Umwerfen",
  materiel_texte: "Stapelbecher",
  deroule: "1. Vor das Kind eine Reihe Stapelbecher in verschiedenen Größen stellen.\n2. Vor seinen Augen einen Turm aus umgedrehten Bechern bauen, vom größten bis zum kleinsten.\n3. Das Kind den Turm mit einer Handbewegung umwerfen lassen und gemeinsam über den Einsturz lachen.\n4. Es dann einladen, selbst zu stapeln oder die Becher ineinanderzustecken und dabei die richtige Reihenfolge zu suchen.\n5. Beim Spielen die Größen benennen: „der große, der kleine, noch kleiner“.",
  benefices: "Stapeln und Ineinanderstecken lassen Größe, Reihenfolge und Gleichgewicht entdecken. Umwerfen und wieder aufbauen lehrt, ohne Frust von vorn anzufangen.",
  variations: "Ein Spielzeug unter einem der Becher verstecken, Die Becher draußen mit Wasser füllen, Schachteln in verschiedenen Größen stapeln",
  conseils_securite: "Becher ohne Risse oder abgebrochene Ränder verwenden. Platz rundherum schaffen, damit der Turm auf einen Teppich fällt.",
};

export const ACT113: TraductionActivite = {
  titre: "Malen im geschlossenen Beutel",
  materiel_texte: "Gefrierbeutel mit Zipverschluss, Gouache, Klebeband, Papierbogen",
  deroule: "1. Ein paar Löffel Gouache in zwei oder drei Farben gut voneinander getrennt in einen Gefrierbeutel mit Zipverschluss geben.\n2. Die Luft herausdrücken, den Beutel schließen und den Verschluss mit breitem Klebeband sichern.\n3. Den Beutel flach auf einem weißen Bogen am Boden oder auf einer niedrigen Fläche an allen vier Seiten festkleben.\n4. Das Kind drücken, tippen, die Farbe mit dem Finger oder der flachen Hand verteilen und zusehen lassen, wie sich die Farben mischen.\n5. Die entstehenden Farben und die gemalten Spuren benennen und dann einen Beutel mit anderen Farben nehmen.",
  benefices: "Das Kleinkind entdeckt Farbe, Farbtöne und Mischungen, ohne sich schmutzig zu machen oder sie in den Mund zu nehmen. Drücken und mit dem Finger Verstreichen trainieren Hand und Koordination.",
  variations: "Den Beutel ans Fenster kleben und das Licht durchscheinen lassen, Für eine dickere Masse Haargel dazugeben, Groben Glitzer in die Farbe mischen",
  conseils_securite: "Vor und während des Spiels prüfen, dass der Beutel dicht ist, und jeden durchlöcherten oder angebissenen Beutel wegnehmen. Nie eine Plastiktüte in Reichweite eines Kindes lassen: Erstickungsgefahr.",
};

export const ACT114: TraductionActivite = {
  titre: "Dicke Stifte auf großem Papier",
  materiel_texte: "Packpapier, Wachsmalstifte, Klebeband",
  deroule: "1. Einen großen Bogen Packpapier mit Klebeband am Boden befestigen, damit er unter den Händen nicht verrutscht.\n2. Dicke Wachsmalstifte, die sich gut mit der ganzen Hand halten lassen, in eine Schachtel legen.\n3. Eine Bewegung vormachen (einen Strich, einen Kreis, Punkte) und das Kind dann im Sitzen oder Knien frei kritzeln lassen.\n4. Seine Spuren kommentieren, ohne es zum Malen von etwas Bestimmtem zu bringen: „Oh, ein langer Strich nach oben!“\n5. Den Bogen datieren, die Namen neben die Kritzeleien schreiben und ihn auf Kinderhöhe aufhängen.",
  benefices: "Kritzeln ist die erste Stufe des Malens und Schreibens: Es übt die Stifthaltung, große Bewegungen und das Entdecken der eigenen Spur. Gemeinsam auf einem Bogen zu malen schafft Austausch.",
  variations: "Den Bogen an die Wand kleben und im Stehen malen, Zu langsamer und dann schneller Musik malen, Draußen dicke Straßenkreide statt Stiften nehmen",
  conseils_securite: "Ungiftige Wachsmalstifte ohne abgebrochene Stücke in Mundnähe verwenden. Kinder im Blick behalten, die auf den Stiften kauen.",
};

export const ACT115: TraductionActivite = {
  titre: "Grieß zum Umfüllen",
  materiel_texte: "Weizengrieß (Gluten), Wanne, Löffel, Trichter, Becher, Sieb, Bettlaken",
  deroule: "1. Ein Laken auf dem Boden ausbreiten und in die Mitte eine große Wanne mit 2 bis 3 kg feinem Weizengrieß stellen.\n2. Löffel, Becher, Trichter und Sieb sowie ein paar Figuren zum Vergraben rundherum bereitlegen.\n3. Das Kind die Hände eintauchen, den Grieß durch die Finger rieseln lassen und Becher füllen und ausleeren lassen.\n4. Zeigen, wie man durch den Trichter schüttet oder das Sieb schüttelt, und es dann allein ausprobieren lassen.\n5. Am Ende alles mit Kehrschaufel und Handfeger aufsammeln und den Grieß für das nächste Mal in einer geschlossenen Dose aufbewahren.",
  benefices: "Das feine Korn, das durch die Finger rieselt, fühlt sich beruhigend an, und das Umfüllen übt Genauigkeit. Füllen und Ausleeren lassen voll und leer entdecken.",
  variations: "Statt Grieß Haferflocken nehmen, Tiere zum Wiederfinden verstecken, Straßen für kleine Lastwagen ziehen",
  conseils_securite: "Grieß enthält Gluten: Allergien und Glutenunverträglichkeit prüfen. Bei den Kindern bleiben, die ihn in Mund oder Augen bringen können, und ihn nicht Babys anbieten, die noch alles in den Mund stecken.",
};

export const ACT116: TraductionActivite = {
  titre: "Selbst gemachte Knete",
  materiel_texte: "Weizenmehl (Gluten), feines Salz, Öl, Lebensmittelfarbe, Rührschüssel, Nudelhölzer, Ausstechformen",
  deroule: "1. Zwei Tassen Mehl und eine Tasse feines Salz in eine Schüssel geben und die Kinder mit dem Löffel umrühren lassen.\n2. Einen Esslöffel Öl und dann nach und nach eine Tasse Wasser zugeben, das mit Lebensmittelfarbe gefärbt ist.\n3. Reihum mit den Händen kneten, bis eine geschmeidige Kugel entsteht, die nicht mehr klebt.\n4. Die Knete aufteilen und Nudelhölzer, Ausstechformen und Korken zum Plattdrücken, Ausstechen, Würste- und Kugelnrollen anbieten.\n5. Die Knete in einer geschlossenen Dose ein paar Tage im Kühlschrank aufbewahren.",
  benefices: "Kneten, Rollen und Drücken kräftigen die Muskeln von Hand und Fingern. Die eigene Knete herzustellen zeigt, wie sich Zutaten verwandeln.",
  variations: "Die Knete mit Zimt beduften, Zwei Farben herstellen und mischen, Blätter oder Muscheln in die Knete drücken",
  conseils_securite: "Die Knete enthält Weizenmehl (Gluten) und viel Salz: Sie ist nicht zum Essen. Allergien prüfen und Kinder im Blick behalten, die sie in den Mund stecken.",
};

export const ACT117: TraductionActivite = {
  titre: "Wäscheklammern an der Schachtel",
  materiel_texte: "Holzwäscheklammern, Pappschachtel, Schüssel",
  deroule: "1. Vor das Kind eine Pappschachtel mit dickem Rand und eine Schüssel Holzwäscheklammern stellen, am besten mit weicher Feder.\n2. Langsam zeigen, wie man die Klammer zwischen Daumen und Zeigefinger öffnet und an den Rand der Schachtel steckt.\n3. Das Kind alle Klammern rund um die Schachtel anbringen lassen und ihm am Anfang helfen, wenn es zu viel Kraft braucht.\n4. Die Klammern danach einzeln abnehmen und zurück in die Schüssel legen.\n5. Für die Geschickteren jede Klammer auf einen Streifen in ihrer eigenen Farbe stecken.",
  benefices: "Eine Federklammer zu öffnen kräftigt den Pinzettengriff von Daumen und Zeigefinger, der später zum Stifthalten gebraucht wird. Die Beschäftigung verlangt Konzentration und Ausdauer.",
  variations: "Tücher an eine niedrige Wäscheleine hängen, Die Strahlen einer Sonne rund um einen Pappteller stecken, Die angesteckten Klammern zählen",
  conseils_securite: "Die Federn prüfen, die sich lösen und verschluckt werden können, und zeigen, wie man die Klammer hält, ohne sich die Finger einzuklemmen.",
};

export const ACT118: TraductionActivite = {
  titre: "Dicke Perlen auffädeln",
  materiel_texte: "Holzperlen, Schnürsenkel mit festem Ende, Korb",
  deroule: "1. Einen Korb mit dicken Holzperlen und Schnürsenkel mit festem Ende anbieten, am anderen Ende ist schon eine Perle festgeknotet.\n2. Zeigen, wie man die Perle in einer Hand hält und mit der anderen das feste Ende des Senkels ins Loch schiebt.\n3. Das Kind in seinem Tempo auffädeln lassen und am Senkel ziehen, damit die Perle hinunterrutscht.\n4. Farben und Formen benennen und den Größeren ein einfaches Muster vorschlagen: rot, gelb, rot, gelb.\n5. Die Perlen am Ende wieder abfädeln und dabei zählen, wie viele zurück in den Korb wandern.",
  benefices: "Den Senkel in die Perle stecken und sie dann weiterschieben verlangt, dass beide Hände zusammenarbeiten – nützlich beim Anziehen und Malen. Einem Muster zu folgen weckt logisches Denken.",
  variations: "Für die Jüngsten Papprollen auffädeln, Die Perlen auf einen fest aufgestellten Stab stecken, Eine Kette für das Kuscheltier machen",
  conseils_securite: "Für Kinder unter 3 Jahren nur Perlen über 4 cm, vor und nach dem Spiel gezählt. Ein Senkel bleibt nie um den Hals.",
};

export const ACT119: TraductionActivite = {
  titre: "Bilderbuch der Bauernhoftiere",
  materiel_texte: "Pappbilderbuch, Bauernhoftier-Figuren",
  deroule: "1. Sich mit einem Pappbilderbuch über Bauernhoftiere und ein paar Figuren derselben Tiere neben das Kind setzen.\n2. Gemeinsam umblättern, jedes Tier benennen und seine Laute nachmachen: Die Kuh macht „muh“, das Schaf „mäh“.\n3. Dem Kind die passende Figur reichen und es einladen, sie auf das richtige Bild zu legen, sie zu zeigen oder den Laut zu machen.\n4. Die Rollen tauschen: „Wo ist das Schwein?“ fragen und das Kind im Buch suchen lassen.",
  benefices: "Gegenstand, Bild, Wort und Laut zu verbinden baut den Wortschatz ganz konkret auf. Das gemeinsame Buch ist ein besonderer Moment geteilter Aufmerksamkeit.",
  variations: "Dasselbe mit den Waldtieren machen, Die Figuren in einen Bauernhof aus Pappe räumen, Ein Bauernhof-Lied singen wie „Old MacDonald hat ’ne Farm“",
  conseils_securite: "Die Figuren müssen zu groß zum Verschlucken sein und dürfen keine abnehmbaren Teile haben. Figuren waschen, die von Mund zu Mund wandern.",
};

export const ACT120: TraductionActivite = {
  titre: "Tiere nachmachen",
  materiel_texte: "",
  deroule: "1. Die Kinder in einem freien Bereich versammeln und ankündigen, dass sich alle in Tiere verwandeln.\n2. Ein erstes Tier mit dem ganzen Körper vormachen: die Katze, die sich auf allen vieren streckt und leise miaut.\n3. Mit anderen weitermachen: der Frosch, der in der Hocke hüpft, der Elefant, der schwerfällig stapft und seinen Rüssel schwingt, die Schlange, die kriecht, der Vogel, der fliegt.\n4. Jedes Kind ein Tier vorschlagen lassen, das die anderen erraten und dann nachmachen.\n5. Mit einem ruhigen Tier enden, der Schildkröte, die sich in ihren Panzer zurückzieht, um wieder zur Ruhe zu kommen.",
  benefices: "Die Bewegungen eines Tieres nachzuahmen trainiert Gleichgewicht, Koordination und Körpergefühl. Das Tier zu erraten und zu benennen erweitert den Wortschatz.",
  variations: "Zu einem Tamburin mit wechselndem Rhythmus Tiere nachmachen, Tierbilder ziehen, Berufe oder Alltagsbewegungen nachmachen",
  conseils_securite: "Möbel mit scharfen Kanten wegräumen und barfuß oder in rutschfesten Hausschuhen spielen.",
};

export const ACT121: TraductionActivite = {
  titre: "Das Spiegelspiel",
  materiel_texte: "",
  deroule: "1. Sich den Kindern gegenübersetzen und ankündigen: „Ich bin dein Spiegel, mach es wie ich.“\n2. Langsame, einfache Bewegungen machen: Arme heben, die Nase berühren, auf die Knie klopfen, sich am Kopf kratzen.\n3. Gesichtsausdrücke dazunehmen (lächeln, große Augen machen, die Backen aufblasen, die Zunge herausstrecken) und die Kinder nachahmen lassen.\n4. Die Rollen tauschen: Ein Kind macht die Bewegungen vor, und der Erwachsene ahmt sie mit der übrigen Gruppe nach.\n5. Mit einer sanften Geste enden, etwa sich selbst fest in den Arm nehmen, und einem breiten Lächeln.",
  benefices: "Eine gegenüber gesehene Bewegung nachzumachen übt Beobachtung und Körpergefühl. Gesichtsausdrücke nachzuahmen hilft, Gefühle zu erkennen und zu benennen.",
  variations: "Im Stehen mit Bewegungen des ganzen Körpers spielen, Freude und Wut und Überraschung nacheinander zeigen, Mit Musik spielen und dabei langsamer und schneller werden",
  conseils_securite: "Ein Kind, das lieber erst zuschaut, zuschauen lassen, und große, ruckartige Bewegungen vermeiden, wenn die Kinder dicht nebeneinandersitzen.",
};

export const ACT122: TraductionActivite = {
  titre: "Tier-Yoga für die Kleinen",
  materiel_texte: "",
  deroule: "1. Sich in einem freien Bereich einrichten, jedes Kind an seinem Platz, und mit drei tiefen Atemzügen beginnen, bei denen der Bauch sich wie ein Ballon aufbläst.\n2. Die Katze machen: Auf allen vieren beim Ausatmen einen Katzenbuckel machen, dann den Rücken durchhängen lassen und nach vorn schauen.\n3. Den Hund machen, der sich streckt, Po in die Höhe, Hände und Füße am Boden, dann den Frosch in der Hocke mit gespreizten Knien.\n4. Den Baum machen: auf einem Bein stehen, die Arme hoch; die Jüngsten halten sich an der Hand des Erwachsenen oder an der Wand fest.\n5. Zum Schluss wie ein Seestern auf dem Rücken liegen, die Augen geschlossen, für eine kleine Minute Stille.",
  benefices: "Die Tierposen trainieren spielerisch Gleichgewicht, Beweglichkeit und Körperwahrnehmung. Das Atmen und das Liegen am Ende helfen, zur Ruhe zu kommen.",
  variations: "Eine Geschichte mit einem Tier nach dem anderen erzählen, Die Posen zu zweit an den Händen machen, Den Schmetterling im Sitzen mit aneinandergelegten Fußsohlen dazunehmen",
  conseils_securite: "Nie eine Pose erzwingen oder auf den Körper des Kindes drücken. Auf weichem Boden und mit Abstand zu Möbeln üben.",
};

export const ACT123: TraductionActivite = {
  titre: "Entdeckungsrunde im Viertel",
  materiel_texte: "",
  deroule: "1. Die Kinder wettergerecht anziehen, die Jüngsten in den Kinderwagen setzen und eine Tasche mit Wasser, Taschentüchern und dem Erste-Hilfe-Set mitnehmen.\n2. Zu Fuß zum Park, zum Wald oder zum nahen Feldweg aufbrechen; die Größeren halten sich am Kinderwagen fest oder gehen an der Hand.\n3. Oft stehen bleiben, um zu beobachten und zu benennen, was einem begegnet: ein Hund, ein Lastwagen, eine Blume, ein Vogel, eine Pfütze.\n4. Die Laufkinder die Rinde eines Baumes fühlen, ein Blatt aufheben und Geräuschen lauschen lassen, während die Babys aus dem Kinderwagen zuschauen.\n5. Zurückgehen, bevor die Kinder müde werden, und dann beim Auspacken der mitgebrachten Schätze vom Spaziergang erzählen.",
  benefices: "Täglich an die frische Luft zu gehen bringt Licht und Bewegung und öffnet die Kinder für die Welt um sie herum. Zu benennen, was man sieht, erweitert den Wortschatz.",
  variations: "Alles Rote suchen, Denselben Spaziergang in jeder Jahreszeit machen, Einen kleinen Beutel für Schätze mitnehmen",
  conseils_securite: "Die schriftliche Ausflugserlaubnis der Eltern, ein geladenes Handy und die Notfallnummern dabeihaben. Die Kinder regelmäßig zählen, an Zebrastreifen oder Ampeln über die Straße gehen und Kleidung und Uhrzeit an Hitze oder Kälte anpassen.",
};

export const ACT124: TraductionActivite = {
  titre: "Die Farben des Wochenmarkts",
  materiel_texte: "",
  deroule: "1. Den Ausflug vorbereiten: Kinderwagen, Korb, etwas Kleingeld und eine Bilderliste mit zwei oder drei Obstsorten zum Einkaufen.\n2. Zwischen den Ständen bummeln, Obst, Gemüse, Blumen und ihre Farben benennen und den Marktleuten zuhören.\n3. Die Kinder mit Erlaubnis der Händlerin an einer Erdbeere oder einer Melone riechen und einen Kürbis anfassen lassen.\n4. Das Obst von der Liste kaufen, ein Kind die Münze reichen und „Danke“ sagen lassen.\n5. Zurück im Haus das Obst waschen und beim Nachmittagsimbiss teilen.",
  benefices: "Der Markt bietet eine Fülle von Farben, Gerüchen und neuen Wörtern und zeigt, woher unser Essen kommt. Selbst einzukaufen lässt den Austausch im Alltag entdecken.",
  variations: "Ein Obst in jeder Farbe suchen, Ein unbekanntes Gemüse zum Entdecken mitbringen, Danach zu Hause Kaufladen spielen",
  conseils_securite: "Im Gedränge Kinder im Wagen oder an der Hand, regelmäßig durchzählen. Vor jedem Probieren die Lebensmittelallergien prüfen und hartes Obst oder Obst mit Kern für die Kleinsten zerkleinern.",
};

export const ACT125: TraductionActivite = {
  titre: "Ein Vormittag auf dem Spielplatz",
  materiel_texte: "",
  deroule: "1. Einen Spielplatz mit Geräten für die Kleinsten aussuchen und Wasser, einen Snack und Wechselkleidung mitnehmen.\n2. Bei der Ankunft eine Runde über den Spielplatz drehen und Boden, Rutschen und Schaukeln prüfen: Glasscherben, Hundekot, beschädigte Geräte.\n3. Die Kinder klettern, rutschen, schaukeln und rennen lassen und bei den Jüngsten in Griffweite bleiben.\n4. Einfache Spiele vorschlagen: sich hinter einem Baum verstecken, bis zur Bank rennen, Fangen spielen.\n5. Den Aufbruch ein paar Minuten vorher ankündigen und auf dem Heimweg von den Heldentaten jedes Kindes erzählen.",
  benefices: "Klettern, Rutschen und Rennen fördern Kraft, Gleichgewicht und Selbstvertrauen. Auf dem Spielplatz treffen die Kinder außerdem andere Kinder.",
  variations: "Seifenblasen oder einen Ball mitnehmen, Auf einer Bank picknicken, Hinter den Bäumen Verstecken spielen",
  conseils_securite: "Nur altersgerechte Geräte für jedes Kind und ständige Aufsicht an hohen Klettergerüsten und Schaukeln. Im Sommer Hut und Sonnencreme, und Metallrutschen vor dem Rutschen anfassen: In der Sonne werden sie glühend heiß.",
};

export const ACT126: TraductionActivite = {
  titre: "Ausflug ins Theater oder Museum",
  materiel_texte: "",
  deroule: "1. Eine Vorstellung oder Führung für die Allerkleinsten aussuchen (Bibliothek, Museum, Familienzentrum) und rechtzeitig reservieren.\n2. Die Kinder vorbereiten, indem man erzählt, was sie sehen werden, und Wasser, Windeln und Kuscheltiere mitnehmen.\n3. Sich nahe am Ausgang hinsetzen, die Jüngsten auf dem Schoß, und ihre Reaktionen während der Vorstellung beobachten.\n4. Ein Kind beruhigen, das sich vor Dunkelheit oder Lärm fürchtet, und bei Bedarf ohne Zögern kurz mit ihm hinausgehen.\n5. Zurück im Haus noch einmal darüber sprechen, was gefallen hat: die Farben, die Musik, eine Figur oder eine Skulptur.",
  benefices: "Eine kindgerechte Vorstellung oder Führung ist eine erste Begegnung mit Musik, Theater oder Kunst an einem neuen Ort. Danach darüber zu sprechen hilft, Gefühle in Worte zu fassen.",
  variations: "Eine Vorlesestunde in der Bibliothek besuchen, Eine Ausstellung unter freiem Himmel anschauen, Die Vorstellung zu Hause mit Handpuppen nachspielen",
  conseils_securite: "Empfohlenes Alter und Dauer prüfen – für die Kleinsten muss es kurz bleiben – sowie die Ausflugserlaubnis der Eltern. Die Ohren vor lautem Lärm schützen und die Kinder beim Hineingehen und beim Hinausgehen zählen.",
};

export const ACT127: TraductionActivite = {
  titre: "Die Puppe wird gebadet",
  materiel_texte: "Badepuppen, Wanne, Waschlappen, Seife, Handtücher",
  deroule: "1. Eine Wanne mit lauwarmem Wasser auf ein Handtuch stellen, dazu für jedes Kind eine Badepuppe, einen Waschlappen, etwas milde Seife und ein Handtuch.\n2. Die Puppe gemeinsam mit dem Kind ausziehen und dabei die Kleidungsstücke benennen, dann ins Wasser gleiten lassen und den Kopf stützen.\n3. Jeden Körperteil waschen und dabei benennen: die Haare, den Bauch, die Füße, den Rücken.\n4. Die Puppe herausnehmen, ins Handtuch wickeln, sanft abtrocknen und wieder anziehen.\n5. Sie singend schlafen legen oder wiegen und dann die Wanne im Gras oder ins Spülbecken ausleeren.",
  benefices: "Die erlebte Pflege nachzuspielen hilft dem Kind, die Handgriffe des Alltags zu verstehen und sich zu eigen zu machen. Körperteile und Kleidung zu benennen erweitert seinen Wortschatz.",
  variations: "Das Puppengeschirr spülen, Die Bauernhoftiere baden, Mit etwas mehr Seife Schaum machen",
  conseils_securite: "Nur wenige Zentimeter Wasser und nie ein Kind allein bei der Wanne: Ein Kleinkind kann in sehr wenig Wasser ertrinken. Den nassen Boden aufwischen, damit niemand ausrutscht.",
};

export const ACT128: TraductionActivite = {
  titre: "Die Vögel vor dem Fenster",
  materiel_texte: "Futterhäuschen, Vogelfutter, Vogel-Bilderbuch",
  deroule: "1. Ein mit Körnern gefülltes Futterhäuschen vor ein niedriges Fenster hängen, gut sichtbar von der Spielecke aus.\n2. Sich mit den Kindern still vor die Scheibe setzen und auf die ersten Besucher warten: Meisen, Spatzen, Rotkehlchen.\n3. Die Vögel benennen, ihre Farben zeigen und ihre kleinen Hüpfer und ihren Gesang nachmachen.\n4. Jeden Besucher im Bilderbuch suchen und ihn dann wiedererkennen und mit dem Finger zeigen, wenn er wiederkommt.\n5. Das Futterhäuschen in der kalten Jahreszeit jede Woche mit den Kindern auffüllen und die Vögel zählen, die gekommen sind.",
  benefices: "Frei lebende Vögel zu beobachten verlangt Ruhe und Aufmerksamkeit und lässt die Natur vor der Haustür sogar von drinnen entdecken. Die Vögel im Winter zu füttern gibt den Kindern eine erste Aufgabe im Schutz der Natur.",
  variations: "Aus zwei Papprollen ein Fernglas basteln, Die gesehenen Vögel in ein Heft malen, Einen halben Apfel für die Amseln aufhängen",
  conseils_securite: "Futter ohne Erdnüsse wählen – sie stecken oft in Mischungen und Meisenknödeln – und es außer Reichweite der Kinder aufbewahren. Nach dem Auffüllen des Futterhäuschens Hände waschen.",
};

export const ACT129: TraductionActivite = {
  titre: "Raschelnde Blätter",
  materiel_texte: "Herbstblätter, Korb, Bettlaken",
  deroule: "1. Große, trockene und saubere Blätter sammeln und auf einem Laken am Boden oder in einem großen flachen Korb ausbreiten.\n2. Das Baby in die Mitte setzen und es die Blätter anfassen, knüllen, schwenken und ihrem Rascheln lauschen lassen.\n3. Sanft Blätter auf seine Beine regnen lassen und die Farben benennen: gelb, rot, braun.\n4. Seine Reaktionen beobachten, ihm das Blatt reichen, nach dem es greifen will, und ihm helfen, es mit beiden Händen zu zerreißen.",
  benefices: "Das Rascheln und die Farben trockener Blätter bieten ein reiches Sinneserlebnis passend zur Jahreszeit. Knüllen und Zerreißen bringen das Greifen voran.",
  variations: "Für die Jüngsten Blätter in eine durchsichtige Flasche füllen, Tannenzapfen dazulegen – zu groß für den Mund, Draußen unter einem Baum spielen",
  conseils_securite: "Nur trockene, saubere und ungiftige Blätter ohne Zweiglein oder Eicheln. Beim Baby bleiben und Blattstücke, die es in den Mund steckt, sofort herausnehmen.",
};

export const ACT130: TraductionActivite = {
  titre: "Schwämme zum Ausdrücken",
  materiel_texte: "Schwämme, Wannen, Becher, Handtuch",
  deroule: "1. Zwei Wannen nebeneinander auf ein Handtuch stellen, draußen im Schatten oder auf geschütztem Boden, die eine voll Wasser, die andere leer.\n2. Zeigen, wie man einen dicken Schwamm eintaucht, ihn tropfnass hochhebt und mit beiden Händen über der leeren Wanne ausdrückt.\n3. Das Kind so das Wasser von einer Wanne in die andere tragen lassen und dann vergleichen: Die eine wird leer, die andere voll.\n4. Vorschlagen, den Schwamm über einem Becher auszudrücken, der schwerer zu treffen ist, oder es auf die eigenen Füße regnen zu lassen.\n5. Zum Schluss alle Schwämme auswringen und in der Sonne trocknen lassen.",
  benefices: "Einen Schwamm auszudrücken stärkt die Kraft von Händen und Unterarmen, die für alle feinen Handgriffe nützlich ist. Zu sehen, wie das Wasser von einem Gefäß ins andere wandert, weckt ein Gespür für voll und leer.",
  variations: "Das Wasser in einer der Wannen färben, Die Schwämme in Formen schneiden, Mit den Schwämmen das Gartenspielzeug waschen",
  conseils_securite: "Ständige Aufsicht am Wasser, auch wenn es flach ist. Neue Schwämme ohne Reinigungsmittel verwenden und wegnehmen, sobald ein Kind daran knabbert.",
};

export const ACT131: TraductionActivite = {
  titre: "Der Duftgarten",
  materiel_texte: "Lavendel, Minze, Thymian, Basilikum, Blumentöpfe, Gießkanne",
  deroule: "1. Im Garten oder auf einem niedrigen Tablett am Fenster vier Kräuter im Topf zusammenstellen: Lavendel, Minze, Thymian, Basilikum.\n2. Zeigen, wie man ein Blatt sanft zwischen zwei Fingern reibt und dann an den Fingern riecht.\n3. An jeder Pflanze der Reihe nach riechen lassen, den Duft benennen und die Grimassen oder das Lächeln beobachten.\n4. Weiche, raue oder glatte Blätter mit den Fingern vergleichen und über die Lavendelähren streichen.\n5. Die Töpfe mit den Kindern gießen und wieder in die Sonne stellen.",
  benefices: "Lebende Pflanzen reiben und an ihnen riechen weckt den Geruchssinn, der eng mit Gedächtnis und Gefühlen verbunden ist. Die Pflege der Töpfe lehrt Achtung vor allem Lebendigen.",
  variations: "Eine Rose oder Geißblatt zum Riechen dazustellen, Einen kleinen Lavendelstrauß trocknen, Das Wasser zum Nachmittagsimbiss mit einem Minzblatt aromatisieren",
  conseils_securite: "Essbare, ungiftige Pflanzen wählen und den Kindern zeigen, dass man riecht, ohne abzureißen oder zu essen. Prüfen, dass keine Biene am Lavendel sammelt, bevor die Kinder näher kommen.",
};

const traductions: Record<string, TraductionActivite> = {
  ACT101,
  ACT102,
  ACT103,
  ACT104,
  ACT105,
  ACT106,
  ACT107,
  ACT108,
  ACT109,
  ACT110,
  ACT111,
  ACT112,
  ACT113,
  ACT114,
  ACT115,
  ACT116,
  ACT117,
  ACT118,
  ACT119,
  ACT120,
  ACT121,
  ACT122,
  ACT123,
  ACT124,
  ACT125,
  ACT126,
  ACT127,
  ACT128,
  ACT129,
  ACT130,
  ACT131,
};

export default traductions;
