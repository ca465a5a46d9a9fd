import type { TraductionActivite } from "./types";

// Spanish texts of the core activities, laid over the French records by id.
// Variations are split on "," here, so none of them holds a ";".

export const ACT001: TraductionActivite = {
  titre: "Circuito de cojines",
  materiel_texte: "de 5 a 8 cojines de distintos tamaños, colchoneta",
  deroule:
    "1. Despejar un espacio lejos de esquinas y aristas y colocar en él la colchoneta.\n" +
    "2. Disponer los cojines formando un camino: planos para andar sobre ellos, apilados para trepar, separados para pasar por encima.\n" +
    "3. Hacer el recorrido una primera vez a gatas para enseñarlo y después dejar que cada niño lo haga a su ritmo, de uno en uno.\n" +
    "4. Cambiar la disposición cuando decaiga el interés y terminar tumbados en la colchoneta para recuperar la calma.",
  benefices: "Desarrolla el equilibrio, la coordinación y la conciencia del propio cuerpo en el espacio. Da confianza a los más pequeños, que se atreven a subir y bajar solos.",
  variations: "Añadir una caja de cartón abierta que haya que atravesar, Hacer el circuito llevando un peluche, Avanzar al ritmo de una música y pararse cuando deja de sonar, Para los más pequeños: solo cojines planos",
  conseils_securite: "Estar siempre al alcance de la mano mientras trepan. Montar el circuito lejos de los muebles y de los radiadores, y hacer pasar a los niños de uno en uno.",
};

export const ACT002: TraductionActivite = {
  titre: "Tobogán de colchón",
  materiel_texte: "colchón de espuma, sofá, cojines, colchoneta",
  deroule:
    "1. Apoyar un colchón de espuma contra el asiento del sofá para formar una pendiente suave y calzarlo por abajo con cojines.\n" +
    "2. Poner una colchoneta gruesa al pie de la pendiente para la llegada.\n" +
    "3. Enseñar cómo subir a gatas y bajar sentados o boca abajo, con los pies por delante.\n" +
    "4. Dejar que los niños trepen y se deslicen por turnos, sin alejarse de la pendiente.\n" +
    "5. Suavizar o aumentar la pendiente según la soltura de cada uno y después recoger el colchón con ellos.",
  benefices: "Trepar por un plano inclinado fortalece brazos y piernas, y deslizarse les hace descubrir la velocidad con total seguridad. El niño aprende a calcular la pendiente y a atreverse.",
  variations: "Hacer rodar pelotas por la pendiente, Deslizarse con el peluche en brazos, Tirar cochecitos pendiente abajo antes de que bajen los niños, Subir la pendiente andando con ayuda de una mano",
  conseils_securite: "Colchón bien calzado para que no pueda resbalar, pendiente suave y llegada acolchada. Un solo niño en la pendiente cada vez y nunca bajar de cabeza.",
};

export const ACT003: TraductionActivite = {
  titre: "Pelotas al cubo",
  materiel_texte: "cubo o barreño grande, 10 pelotas blandas, cinta adhesiva de colores",
  deroule:
    "1. Poner el cubo en el suelo y marcar una línea de lanzamiento con cinta adhesiva, a un metro más o menos.\n" +
    "2. Dar unas cuantas pelotas a cada niño y enseñar el gesto, con el brazo por encima de la cabeza o desde abajo.\n" +
    "3. Dejar que lancen libremente, vayan a buscar las pelotas y vuelvan a empezar.\n" +
    "4. Alejar la línea para los niños que aciertan a menudo.\n" +
    "5. Contar con ellos las pelotas que han caído en el cubo antes de recogerlo todo.",
  benefices: "Trabaja la coordinación ojo-mano, la puntería y el control de la fuerza. Los mayores descubren el conteo de forma concreta.",
  variations: "Cambiar las pelotas por calcetines hechos una bola, Lanzar cada color de pelota al cubo del mismo color, Apuntar a los agujeros grandes de una caja de cartón recortada, Para los más pequeños: soltar las pelotas de pie junto al borde del cubo",
  conseils_securite: "",
};

export const ACT004: TraductionActivite = {
  titre: "¡Que te pillo!",
  materiel_texte: "colchoneta, cojines",
  deroule:
    "1. Despejar un espacio sin obstáculos, en el salón sobre la alfombra o en el césped.\n" +
    "2. Anunciar con voz alegre «¡Que te pillo!» y avanzar despacio hacia los niños, a gatas para los más pequeños.\n" +
    "3. Dejar que huyan reptando, trotando o escondiéndose detrás de un cojín, y después pillarlos para darles un abrazo o unas cosquillas si les apetece.\n" +
    "4. Cambiar los papeles: ahora son ellos los que pillan al adulto, que se deja atrapar exagerando la sorpresa.",
  benefices: "Da ganas de desplazarse deprisa, a gatas o de pie, y refuerza el equilibrio. Las fórmulas repetidas del juego y las carcajadas alimentan el intercambio y el lenguaje.",
  variations: "Jugar a cámara lenta como un caracol, Pillar un peluche en vez de a un niño, Anunciar qué parte del cuerpo se va a pillar: el pie o la mano, Esconderse detrás de una sábana tendida",
  conseils_securite: "",
};

export const ACT005: TraductionActivite = {
  titre: "La cuerda floja",
  materiel_texte: "cinta de carrocero, tiza, cojín pequeño",
  deroule:
    "1. Pegar en el suelo una línea recta de dos a tres metros, o dibujarla con tiza si se está fuera.\n" +
    "2. Enseñar cómo andar poniendo un pie delante del otro, con los brazos abiertos como un funambulista.\n" +
    "3. Dejar que cada niño lo intente a su ritmo, al principio con un pie a cada lado de la línea si lo necesita.\n" +
    "4. Añadir curvas o un zigzag para los más seguros.\n" +
    "5. Proponer andar hacia atrás o con un cojín pequeño sobre la cabeza.",
  benefices: "Afina el equilibrio, la concentración y el control del paso. El niño comprueba sus progresos de un intento a otro.",
  variations: "Dibujar un camino en espiral, Andar de puntillas, Llevar un vaso vacío sin que se caiga, Poner objetos sobre la línea para pasar por encima",
  conseils_securite: "",
};

export const ACT006: TraductionActivite = {
  titre: "El juego de las estatuas",
  materiel_texte: "altavoz, música animada",
  deroule:
    "1. Despejar un espacio para bailar y explicar la regla: se baila cuando suena la música y nos quedamos quietos cuando se para.\n" +
    "2. Poner la música y bailar con los niños.\n" +
    "3. Quitar el sonido sin avisar y convertirse en estatua con ellos.\n" +
    "4. Volver a poner la música al cabo de unos segundos saludando a las estatuas, sin eliminar a nadie.\n" +
    "5. Dar consignas de estatua: sobre un pie, en cuclillas, con los brazos en alto.",
  benefices: "Quedarse quieto de golpe exige un verdadero control del cuerpo y una escucha atenta. Los niños se desfogan en un ambiente alegre y seguro.",
  variations: "Estatuas de animales elegidos por un niño, Quedarse quietos cuando el adulto levanta un pañuelo rojo, Bailar deprisa o despacio según el ritmo, Dejar que un niño pare la música",
  conseils_securite: "",
};

export const ACT007: TraductionActivite = {
  titre: "Saltos de aro en aro",
  materiel_texte: "6 aros, alfombra antideslizante",
  deroule:
    "1. Colocar los aros bien planos en fila, sobre un suelo que no resbale.\n" +
    "2. Enseñar cómo saltar con los pies juntos de un aro a otro.\n" +
    "3. Hacer pasar a los niños de uno en uno y dejar que vayan andando de aro en aro los que todavía no saltan.\n" +
    "4. Separar o desplazar los aros para que el camino sea más difícil.\n" +
    "5. Asociar un color a un movimiento: saltar en el rojo, andar en el amarillo.",
  benefices: "Desarrolla la fuerza de las piernas, el equilibrio al caer y la coordinación. Las consignas de colores añaden una pequeña regla que recordar.",
  variations: "Saltar a la pata coja para los mayores, Ir a buscar un peluche colocado al final, Repetir el camino hacia atrás, Colocar los aros en círculo",
  conseils_securite: "No poner nunca los aros sobre baldosas lisas: se escurren bajo los pies. Que salte un solo niño cada vez.",
};

export const ACT008: TraductionActivite = {
  titre: "El vagón de cartón",
  materiel_texte: "caja de cartón grande y resistente, peluches, cinta adhesiva ancha",
  deroule:
    "1. Reforzar los bordes de la caja con la cinta adhesiva y meter las solapas hacia dentro.\n" +
    "2. Sentar dentro algunos peluches como pasajeros.\n" +
    "3. Enseñar al niño cómo empujar el vagón delante de él mientras anda, con las manos apoyadas en el borde.\n" +
    "4. Dejar que pasee su vagón por la habitación y que baje y suba pasajeros.\n" +
    "5. Aparcar el vagón y recoger los peluches con él para terminar.",
  benefices: "Acompaña los primeros pasos con un apoyo que avanza con el niño. Fortalece piernas y tronco e invita a jugar a transportar cosas.",
  variations: "Cargar la caja con bloques para que pese más, Empujar el vagón hasta una estación dibujada en el suelo, Hacer un túnel con dos cajas abiertas, Decorar el vagón con gomets",
  conseils_securite: "Comprobar que la caja no patina sobre un suelo resbaladizo. Quitar las grapas y los trozos de cinta que se despeguen: acaban en la boca.",
};

export const ACT009: TraductionActivite = {
  titre: "La gran mudanza",
  materiel_texte: "cesto de la ropa, peluches, cojines, cajas de cartón pequeñas vacías",
  deroule:
    "1. Reunir en un extremo de la habitación peluches, cojines y cajas de cartón pequeñas vacías.\n" +
    "2. Colocar el cesto de la ropa, el «camión», en el otro extremo.\n" +
    "3. Anunciar la mudanza: cada niño lleva un objeto cada vez hasta el camión.\n" +
    "4. Invitar a llevar entre dos los objetos voluminosos, como un cojín grande.\n" +
    "5. Cuando esté todo transportado, repetir el trayecto en sentido contrario para recogerlo todo.",
  benefices: "Pone en juego todo el cuerpo: cargar, andar, agacharse, levantarse. Llevar algo entre dos enseña a ajustar los propios gestos a los de otro.",
  variations: "Hacer la mudanza a gatas con un objeto ligero en la espalda, Clasificar por el camino: los peluches a un lado y los cojines al otro, Añadir en el trayecto un cojín que haya que pasar por encima, Entregar cada objeto en una «casa» distinta",
  conseils_securite: "",
};

export const ACT010: TraductionActivite = {
  titre: "Chutar el balón",
  materiel_texte: "balón ligero, 4 conos",
  deroule:
    "1. Marcar una pequeña portería con dos conos en el césped o en un terreno llano.\n" +
    "2. Enseñar cómo dar una patada al balón parado en el suelo, con el interior del pie.\n" +
    "3. Dejar que cada niño chute hacia la portería desde dos o tres metros y vaya a buscar el balón.\n" +
    "4. Proponer llevar el balón con toquecitos hasta un cono y volver.\n" +
    "5. Terminar con pases de dos en dos, con el adulto haciendo de enlace entre los niños.",
  benefices: "Golpear el balón obliga a mantener el equilibrio sobre un pie y a orientar el gesto. Una buena ocasión para correr y jugar con otros al aire libre.",
  variations: "Apuntar a una caja de cartón tumbada a modo de portería, Hacer eslalon entre los conos llevando el balón, Ser portero por turnos, Para los más pequeños: empujar un balón grande con las manos",
  conseils_securite: "Elegir un balón ligero, nunca uno duro. Comprobar que no haya obstáculos ni agujeros en el césped y proteger del sol en las horas de calor.",
};

export const ACT011: TraductionActivite = {
  titre: "Circuito motor en el jardín",
  materiel_texte: "túnel de juego, 4 aros, tabla, 6 conos, balón",
  deroule:
    "1. Montar en el jardín un circuito de cuatro o cinco estaciones: túnel, aros, tabla colocada en el suelo, conos que rodear.\n" +
    "2. Recorrer el circuito andando con los niños para enseñar cada estación.\n" +
    "3. Dar la salida a los niños uno tras otro, dejando un poco de distancia entre ellos.\n" +
    "4. Adaptar cada estación a la edad: andar en lugar de saltar, dar la mano en la tabla.\n" +
    "5. Terminar con una última vuelta a elección de cada uno y después recoger el material con ellos.",
  benefices: "Encadena correr, saltar, reptar y mantener el equilibrio en un mismo juego. El aire libre y el espacio permiten a los niños desfogarse a gusto.",
  variations: "Terminar el circuito lanzando el balón a un cubo, Hacer el recorrido llevando un peluche, Dejar que los mayores inventen una estación nueva, Repetir el circuito hacia atrás donde se pueda",
  conseils_securite: "Revisar el terreno antes de empezar: agujeros, excrementos, objetos cortantes. Gorro, crema solar y agua a mano cuando hace calor.",
};

export const ACT012: TraductionActivite = {
  titre: "Simón dice",
  materiel_texte: "tarjetas con dibujos de las consignas",
  deroule:
    "1. Reunir a los niños de pie frente al adulto, en un espacio despejado.\n" +
    "2. Dar consignas que empiecen por «Simón dice»: saltar en el sitio, tocarse la nariz, levantar los brazos, dar una vuelta sobre sí mismo.\n" +
    "3. Con los más pequeños, hacer el gesto y enseñar una tarjeta con el dibujo a la vez que se da la consigna.\n" +
    "4. Con los mayores, colar de vez en cuando una consigna sin «Simón dice» que no hay que seguir, y reírse de los errores sin eliminar a nadie.\n" +
    "5. Dejar que un niño haga de Simón durante unas cuantas consignas.",
  benefices: "Pone en movimiento todo el cuerpo con consignas variadas y enseña a escuchar hasta el final. Enriquece el vocabulario de las acciones y de las partes del cuerpo.",
  variations: "Dar consignas cada vez más rápidas, Proponer consignas por parejas: darse la mano o ponerse espalda con espalda, Jugar en susurros, Cambiar a Simón por el peluche de un niño",
  conseils_securite: "",
};

export const ACT013: TraductionActivite = {
  titre: "La sábana paracaídas",
  materiel_texte: "sábana grande o paracaídas de juego, pelotas ligeras, peluches",
  deroule:
    "1. Extender la sábana y colocar a los niños alrededor, bien agarrados al borde.\n" +
    "2. Hacer olas, primero pequeñas y luego grandes, cantando una canción.\n" +
    "3. Poner una pelota o un peluche en el centro y hacerlo botar sin que se caiga.\n" +
    "4. Levantar la sábana muy alto y dejar que uno o dos niños pasen por debajo cuando se diga su nombre.\n" +
    "5. Volver a bajar la sábana despacio hasta el suelo y sentarse alrededor para terminar.",
  benefices: "Desarrolla la coordinación de los brazos y la acción en grupo: la sábana solo se mueve bien si todos tiran. Los niños aprenden a esperar la señal y su turno.",
  variations: "Hacer rodar la pelota a lo largo de todo el borde, Jugar a la tormenta y después a la calma chicha, Girar en corro sujetando la sábana, Usar un pañuelo grande para jugar de dos en dos",
  conseils_securite: "No dejar nunca que un niño se enrolle en la sábana ni que se quede debajo cuando vuelve a caer. Con los más pequeños, el adulto sujeta la sábana y los niños solo la sacuden.",
};

export const ACT014: TraductionActivite = {
  titre: "Cartones para enhebrar",
  materiel_texte: "cartón grueso, perforadora, cordones de punta rígida, rotuladores",
  deroule:
    "1. Recortar en cartón grueso formas sencillas (una manzana, una casa, una estrella) y hacer agujeros alrededor con la perforadora.\n" +
    "2. Atar un cordón al primer agujero de cada tarjeta.\n" +
    "3. Enseñar cómo pasar el cordón por un agujero por arriba y luego por el siguiente por abajo.\n" +
    "4. Dejar que el niño enhebre a su ritmo, ayudándole solo a encontrar el lado correcto.\n" +
    "5. Proponer a los mayores que decoren la tarjeta con rotuladores y después sacar el cordón para volver a empezar.",
  benefices: "Afina la pinza y la coordinación de ambas manos, y prepara para los gestos de vestirse. Seguir el orden de los agujeros ejercita la anticipación.",
  variations: "Atar los cordones de un zapato viejo, Coser en una rejilla de plástico de agujeros grandes, Seguir un camino de agujeros numerados, Unir dos tarjetas con el cordón",
  conseils_securite: "Cordones cortos, nunca enrollados alrededor del cuello, y guardados después de usarlos. La perforadora es una herramienta solo para el adulto.",
};

export const ACT015: TraductionActivite = {
  titre: "Gotas de colores con pipeta",
  materiel_texte: "pipetas, cubitera, colorante alimentario, papel absorbente, bandeja",
  deroule:
    "1. Llenar tres huecos de una cubitera: agua roja, agua amarilla y agua clara.\n" +
    "2. Enseñar cómo apretar la perilla de la pipeta, meterla en el agua, soltar y volver a apretar encima de un hueco vacío.\n" +
    "3. Dejar que el niño lleve gotas de un hueco a otro y observe cómo se mezclan los colores: el rojo y el amarillo dan naranja.\n" +
    "4. Terminar echando gotas sobre papel absorbente colocado en la bandeja para ver cómo las manchas se extienden y se juntan.",
  benefices: "Apretar y soltar la perilla fortalece los dedos y exige mucha precisión. Las mezclas de colores invitan a prever y luego a comprobar.",
  variations: "Contar las gotas echadas en cada hueco, Llenar un hueco hasta el borde, Colorear un filtro de café con la pipeta, Añadir un tercer color para nuevas mezclas",
  conseils_securite: "",
};

export const ACT016: TraductionActivite = {
  titre: "El bote de las pajitas",
  materiel_texte: "bote con tapa, pajitas gruesas, tijeras",
  deroule:
    "1. Hacer en la tapa, lejos de los niños, agujeros un poco más anchos que las pajitas.\n" +
    "2. Cortar las pajitas por la mitad y ponerlas junto al bote.\n" +
    "3. Enseñar cómo meter una pajita por un agujero y dejarla caer dentro del bote.\n" +
    "4. Dejar que el niño las meta todas y después abrir el bote con él para volver a empezar.",
  benefices: "Ejercita la precisión del gesto y la coordinación ojo-mano. El niño descubre que el objeto sigue existiendo cuando desaparece dentro del bote.",
  variations: "Meter palos de polo por una ranura, Clavar limpiapipas en un colador boca abajo, Hacer coincidir el color de los agujeros con el de las pajitas, Meter pañuelos de tela en una caja de pañuelos de papel vacía",
  conseils_securite: "Hacer los agujeros fuera de su alcance y guardar las tijeras enseguida. Dejar las pajitas lo bastante largas para que no quepan enteras en la boca y quedarse junto al niño.",
};

export const ACT017: TraductionActivite = {
  titre: "Papel de seda para arrugar",
  materiel_texte: "papel de seda de colores vivos, hoja grande de papel kraft, pegamento de barra",
  deroule:
    "1. Poner delante de cada niño algunas hojas de papel de seda de colores vivos.\n" +
    "2. Enseñar cómo arrugarlo en una bola con la mano y romperlo en tiras, escuchando el ruido que hace.\n" +
    "3. Dejar que el niño arrugue, rompa, lance las bolas y las recoja como quiera.\n" +
    "4. Untar de pegamento una hoja grande de papel kraft y pedir que vayan poniendo encima bolas y trozos.\n" +
    "5. Colgar la composición a la altura de los ojos para que los niños se la enseñen a sus padres.",
  benefices: "Fortalece los dedos y la coordinación de ambas manos. Los colores y el crujido del papel despiertan la curiosidad.",
  variations: "Llenar una bolsa transparente con bolas de colores, Pegar las bolas en un gran tronco de árbol dibujado, Soplar las tiras para hacerlas volar, Arrugar papel de periódico para los mayores",
  conseils_securite: "El papel de seda se deshace en la boca: quedarse muy cerca de los más pequeños y retirar los trozos mordisqueados. Elegir un pegamento lavable sin disolventes.",
};

export const ACT018: TraductionActivite = {
  titre: "Servir con una jarrita",
  materiel_texte: "jarrita, 2 vasos de plástico pequeños, bandeja, esponja, rotulador",
  deroule:
    "1. Trazar una raya con rotulador a media altura de los vasos y poner en la bandeja la jarrita llena de agua hasta la mitad, los vasos y la esponja.\n" +
    "2. Enseñar despacio el gesto: sujetar el asa, poner la otra mano bajo el pico y verter hasta la raya.\n" +
    "3. Dejar que el niño vierta de un vaso a otro y vuelva a la jarrita tantas veces como quiera.\n" +
    "4. Secar con él con la esponja lo que se derrame, sin reproches: forma parte del aprendizaje.\n" +
    "5. Pedirle que vacíe los vasos y recoja la bandeja para terminar.",
  benefices: "La muñeca gana control y el gesto, precisión. El niño está orgulloso de dominar un gesto cotidiano que le servirá en las comidas.",
  variations: "Verter arroz crudo en lugar de agua, Colorear el agua para ver mejor el nivel, Verter en un embudo, Servir agua a los peluches",
  conseils_securite: "Proteger el suelo o ponerse fuera: el agua derramada hace que el suelo resbale. Solo jarrita y vasos irrompibles.",
};

export const ACT019: TraductionActivite = {
  titre: "Alfombra de agua",
  materiel_texte: "2 bolsas de congelación grandes con cierre zip, agua, colorante alimentario, formas de goma eva, cinta adhesiva ancha",
  deroule:
    "1. Llenar hasta la mitad una bolsa de congelación grande con agua teñida, meter dentro algunas formas de goma eva, sacar el aire y cerrarla.\n" +
    "2. Meter esta bolsa dentro de la segunda, cerrarla y cubrir los bordes con cinta adhesiva ancha.\n" +
    "3. Fijar la alfombra de agua bien plana en el suelo con la cinta adhesiva.\n" +
    "4. Colocar a un bebé boca abajo delante de la alfombra para que dé palmaditas y siga las formas que se mueven; dejar que los mayores aprieten, empujen las formas y las atrapen a través del plástico.\n" +
    "5. Comprobar al final que no pierde agua, secar si hace falta y guardar la alfombra en plano.",
  benefices: "El bebé levanta la cabeza para seguir las formas que se deslizan, lo que fortalece la nuca y la espalda. Los mayores descubren una materia que se mueve y ofrece resistencia bajo la mano.",
  variations: "Cambiar las formas por hojas o flores, Añadir unas gotas de aceite para que salgan burbujas de colores, Pegar la alfombra en un cristal, Llenarla de agua fresca cuando hace calor",
  conseils_securite: "Bolsa doble, bordes tapados con cinta y comprobar que no pierde agua antes de cada uso; tirar la alfombra al menor agujero. El bebé solo está boca abajo despierto y con el adulto mirándolo.",
};

export const ACT020: TraductionActivite = {
  titre: "Baile de los pañuelos",
  materiel_texte: "pañuelos de baile ligeros, altavoz, música suave, música rítmica",
  deroule:
    "1. Dar un pañuelo ligero a cada niño y quedarse con dos.\n" +
    "2. Poner una música suave y hacer flotar los pañuelos: en el aire, en olas, girando.\n" +
    "3. Con un bebé tumbado o sentado, pasar despacio el pañuelo por encima de él y dejar que lo atrape.\n" +
    "4. Pasar a una música más rítmica y agitar los pañuelos más deprisa, de pie o andando.\n" +
    "5. Volver a la música suave, lanzar los pañuelos al aire y mirar cómo caen para terminar.",
  benefices: "Asocia el movimiento al ritmo y a la escucha. Desde el bebé que sigue la tela con la mirada hasta el baile de los mayores, cada uno encuentra su sitio.",
  variations: "Esconderse bajo un pañuelo y volver a aparecer, Imitar el viento o la lluvia con los pañuelos, Bailar de dos en dos con un solo pañuelo, Quedarse quietos cuando para la música",
  conseils_securite: "No atar nunca un pañuelo alrededor del cuello ni dejar a un bebé con un pañuelo sobre la cara. Guardar los pañuelos fuera de su alcance después de la sesión.",
};

export const ACT021: TraductionActivite = {
  titre: "Enroscar y desenroscar tapas",
  materiel_texte: "botes vacíos de distintos tamaños con tapa de rosca, cesta",
  deroule:
    "1. Lavar y secar de tres a cinco botes de distintos tamaños con su tapa.\n" +
    "2. Presentarlos cerrados en una cesta.\n" +
    "3. Enseñar el gesto despacio: una mano sujeta el bote y la otra gira la tapa.\n" +
    "4. Dejar que el niño abra todos los botes y después encuentre la tapa de cada uno.\n" +
    "5. Esconder un juguete en uno de los botes para reavivar el interés.",
  benefices: "Trabaja la rotación de la muñeca y la coordinación de ambas manos. Encontrar la tapa de cada bote ejercita la comparación de tamaños.",
  variations: "Enroscar tuercas gigantes de plástico, Mezclar todas las tapas en una cesta aparte, Meter un cascabel en cada bote, Cerrar los botes de los peluches",
  conseils_securite: "Elegir botes de plástico sin bordes cortantes y tapas demasiado grandes para caber en la boca. El juguete escondido también debe ser demasiado grande para tragárselo.",
};

export const ACT022: TraductionActivite = {
  titre: "Cuento leído en voz alta",
  materiel_texte: "libros de cartón, álbumes ilustrados, cojines",
  deroule:
    "1. Preparar un rincón acogedor con cojines, lejos del ruido.\n" +
    "2. Elegir un libro adecuado a la edad: un libro de imágenes de alto contraste para un bebé, una historia corta y repetitiva para los mayores.\n" +
    "3. Leer enseñando las ilustraciones, cambiando la voz y dando tiempo para mirar cada página.\n" +
    "4. Dejar que los niños pasen las páginas, señalen, nombren o completen las frases que ya conocen.\n" +
    "5. Volver a leer el libro si lo piden: la repetición forma parte del placer.",
  benefices: "Alimenta el vocabulario, la escucha y el gusto por los libros desde los primeros meses. El bebé se guía por la voz y la cara del adulto, y el mayor anticipa cómo sigue la historia.",
  variations: "Leer con una marioneta que pasa las páginas, Hacer adivinar lo que se esconde bajo una solapa, Dejar que un mayor cuente el libro a los pequeños, Imitar los animales de la historia",
  conseils_securite: "",
};

export const ACT023: TraductionActivite = {
  titre: "Pequeñas esculturas de arcilla",
  materiel_texte: "arcilla de modelar, tablas de madera, palitos, cuenco de agua, esponja, delantales",
  deroule:
    "1. Dar a cada niño una bola de arcilla sobre una tabla y poner en el centro un cuenco de agua y una esponja.\n" +
    "2. Dejar que amasen, aplasten, pellizquen y hagan rodar la arcilla para descubrir una materia fría y pesada.\n" +
    "3. Enseñar cómo mojarse un poco los dedos para alisar y cómo hacer huecos o trazar rayas con un palito.\n" +
    "4. Proponer modelar un objeto pequeño: un erizo, una serpiente, un nido, un cuenquito.\n" +
    "5. Dejar secar las esculturas varios días y después enseñárselas a los padres.",
  benefices: "La arcilla ofrece resistencia bajo los dedos y fortalece la mano más que la plastilina. El niño descubre el volumen y conserva un recuerdo de lo que ha hecho.",
  variations: "Imprimir hojas o conchas, Clavar ramitas en el lomo del erizo, Pintar las esculturas ya secas, Modelar con los ojos cerrados",
  conseils_securite: "La arcilla no se come: vigilar a los más pequeños. Trabajarla húmeda para evitar el polvo y lavarse las manos después.",
};

export const ACT024: TraductionActivite = {
  titre: "Atrapar pompones con pinzas",
  materiel_texte: "pinzas de cocina pequeñas, pompones de colores, cubitera, cuenco",
  deroule:
    "1. Echar pompones de colores en un cuenco y poner al lado una cubitera vacía.\n" +
    "2. Enseñar cómo sujetar las pinzas y apretar para atrapar un pompón.\n" +
    "3. Dejar que el niño lleve los pompones uno a uno a los huecos de la cubitera.\n" +
    "4. Proponer a los mayores un solo color por hueco o un solo pompón por hueco.\n" +
    "5. Volcar la cubitera en el cuenco para volver a empezar, o contar los pompones para terminar.",
  benefices: "Prepara para sujetar las tijeras y el lápiz fortaleciendo la mano. Clasificar por colores y el «uno por hueco» trabajan la lógica.",
  variations: "Atrapar bolas de papel arrugado, Llevar los pompones con una cuchara, Tirar un dado de colores para elegir el pompón, Usar unas pinzas de depilar de plástico para los más hábiles",
  conseils_securite: "Pompones solo para los niños que ya no se lo llevan todo a la boca, y contarlos al recoger. Guardarlos fuera del alcance de los más pequeños.",
};

export const ACT025: TraductionActivite = {
  titre: "Gomets en línea",
  materiel_texte: "gomets grandes, hojas de papel, rotulador",
  deroule:
    "1. Trazar con rotulador en una hoja líneas, círculos o un camino sencillo.\n" +
    "2. Despegar de antemano el borde de los gomets para los más pequeños.\n" +
    "3. Enseñar cómo coger un gomet con la punta de los dedos y ponerlo sobre la línea.\n" +
    "4. Dejar que el niño cubra los trazos a su ritmo, o que pegue libremente si lo prefiere.\n" +
    "5. Escribir su nombre en la hoja y colgarla.",
  benefices: "Afina la pinza y la precisión del gesto. Seguir un trazo prepara la coordinación ojo-mano que luego servirá para dibujar.",
  variations: "Un solo color de gomet por línea, Decorar la silueta de un animal, Hacer series de formas: círculo y luego cuadrado y luego círculo, Pegarlos en un cristal y después despegarlos todos",
  conseils_securite: "Un gomet tragado puede pegarse al paladar o en la garganta: quedarse cerca de los niños que todavía se lo llevan todo a la boca y recoger los que se caen.",
};

export const ACT026: TraductionActivite = {
  titre: "Primeros cortes con tijeras",
  materiel_texte: "tijeras de punta redonda, tiras de papel grueso, pajitas de papel, cestita",
  deroule:
    "1. Recortar de antemano tiras de papel grueso de tres centímetros de ancho.\n" +
    "2. Enseñar cómo se cogen: el pulgar en el agujero pequeño de arriba, los dedos en el grande, y la boca del cocodrilo que se abre y se cierra.\n" +
    "3. Empezar cortando pajitas de papel en tubitos, fáciles de cortar, para encontrar el gesto.\n" +
    "4. Sujetar la tira tensa delante del niño para que la corte de un tijeretazo y después dejar que la sujete él solo.\n" +
    "5. Reunir los trozos en la cestita para un futuro collage.",
  benefices: "Abrir y cerrar las tijeras exige mover los dedos por separado y coordinar ambas manos. El niño gana seguridad con una herramienta que volverá a encontrar en el cole.",
  variations: "Cortar siguiendo una raya hecha con rotulador, Hacer flecos en el borde de una hoja, Recortar imágenes de una revista vieja, Cortar cebollino para la comida",
  conseils_securite: "Tijeras de punta redonda adaptadas a manos pequeñas, usadas sentados y con el adulto mirando. Guardarlas fuera de su alcance en cuanto termine la actividad.",
};

export const ACT027: TraductionActivite = {
  titre: "Sacar pañuelos de la caja",
  materiel_texte: "caja de pañuelos de papel vacía, de 6 a 8 pañuelos de tela ligeros",
  deroule:
    "1. Meter los pañuelos en la caja dejando asomar una punta del primero.\n" +
    "2. Poner la caja delante del niño sentado y sacar un primer pañuelo con un «¡oh!» de sorpresa.\n" +
    "3. Dejar que saque los siguientes, los agite y se los ponga en la cabeza.\n" +
    "4. Volver a meter los pañuelos en la caja con él y empezar de nuevo.",
  benefices: "Ejercita la pinza y el gesto de tirar coordinando ambas manos. La sorpresa de cada color mantiene la atención.",
  variations: "Atar los pañuelos uno tras otro en una larga guirnalda, Pasar los pañuelos por un rollo de cartón, Esconder un sonajero en el fondo de la caja, Fijar por dentro cintas anchas para tirar de ellas",
  conseils_securite: "Pañuelos sin flecos ni cuentas. No dejar nunca un pañuelo o una cinta alrededor del cuello o sobre la cara, y guardar la guirnalda después del juego.",
};

export const ACT028: TraductionActivite = {
  titre: "Teatrillo de marionetas",
  materiel_texte: "marionetas de mano, caja de cartón grande, cojines",
  deroule:
    "1. Montar un teatrillo: una caja de cartón grande puesta de pie con una ventana recortada.\n" +
    "2. Sentar a los niños en cojines frente al teatrillo.\n" +
    "3. Representar una escena corta con dos marionetas: un encuentro, un pequeño problema, una solución.\n" +
    "4. Hacer participar al público: contestar a las marionetas, avisarlas cuando llega el lobo.\n" +
    "5. Prestar después las marionetas a los niños para que jueguen ellos.",
  benefices: "Favorece la escucha, la comprensión de un relato y la expresión oral. Detrás de una marioneta, el niño tímido se atreve a menudo a hablar.",
  variations: "Fabricar marionetas con calcetines viejos, Volver a representar una historia ya leída, Jugar con marionetas de dedo, Escenificar una emoción vivida durante el día",
  conseils_securite: "",
};

export const ACT029: TraductionActivite = {
  titre: "La bolsa de las sorpresas",
  materiel_texte: "bolsa de tela opaca, cuchara, cepillo, pelota, cochecito, peluche",
  deroule:
    "1. Meter en la bolsa cuatro o cinco objetos conocidos sin que los niños los vean.\n" +
    "2. Invitar a un niño a meter la mano en la bolsa y a tocar un objeto sin mirar.\n" +
    "3. Preguntarle qué nota: suave, duro, frío, redondo, que pincha.\n" +
    "4. Dejar que lo adivine y después sacar el objeto para comprobarlo y nombrarlo con él.\n" +
    "5. Pasar la bolsa al niño siguiente cambiando los objetos.",
  benefices: "Enriquece el vocabulario de las sensaciones y de los objetos. Enseña a describir antes de nombrar y a esperar el turno.",
  variations: "Enseñar una imagen y buscar en la bolsa el objeto que le corresponde, Meter solo objetos de la cocina, Pedir que describa el objeto a los demás sin nombrarlo, Meter dos objetos iguales que haya que encontrar",
  conseils_securite: "Ningún objeto puntiagudo, cortante o lo bastante pequeño para tragárselo. Revisar el contenido de la bolsa antes de cada partida.",
};

export const ACT030: TraductionActivite = {
  titre: "La calle desde la ventana",
  materiel_texte: "cojín, libro de imágenes de vehículos y pájaros",
  deroule:
    "1. Coger al bebé en brazos, o sentar al mayor en un cojín, delante de una ventana cerrada.\n" +
    "2. Describir con calma lo que pasa fuera: «¡Mira, un coche rojo! El gato cruza. Las hojas se mueven».\n" +
    "3. Dejar silencios para que el niño responda con una mirada, un balbuceo o una palabra, y repetir lo que dice enriqueciéndolo.\n" +
    "4. Buscar después en el libro de imágenes lo que se ha visto: el autobús, el pájaro, la bici.",
  benefices: "El baño de palabras sobre lo que el niño mira alimenta su comprensión mucho antes de las primeras palabras. El intercambio a solas refuerza la atención compartida.",
  variations: "Contar los coches que pasan, Decir adiós con la mano a la gente que pasa, Observar la lluvia en el cristal, Mirar los pájaros del jardín",
  conseils_securite: "Ventana cerrada o bloqueada, sin silla ni mueble delante por el que el niño pueda trepar. Sujetar con firmeza al bebé en brazos.",
};

export const ACT031: TraductionActivite = {
  titre: "Fotos del día para contar",
  materiel_texte: "fotos de los momentos del día, álbum de fundas",
  deroule:
    "1. Fotografiar, con el permiso de los padres, los grandes momentos del día: la llegada, el juego, la comida, la siesta, el jardín, la salida.\n" +
    "2. Imprimir las fotos y meterlas en un álbum de fundas.\n" +
    "3. Mirarlas con el niño nombrando cada momento: «Aquí comemos. Después toca la siesta».\n" +
    "4. Con los mayores, mezclar las fotos y volver a ponerlas en el orden del día.\n" +
    "5. Volver a sacar el álbum por la mañana para anunciar lo que se va a hacer, o por la tarde para contar el día a los padres.",
  benefices: "Las referencias en imágenes tranquilizan al niño y le ayudan a anticipar lo que viene después. Contar lo que ve enriquece las palabras de todos los días y la noción de antes y después.",
  variations: "Fotografiar los pasos del lavado de manos, Colgar una tira de fotos a la altura de los niños, Preguntar qué hacemos después, Añadir la foto de una salida especial",
  conseils_securite: "",
};

export const ACT032: TraductionActivite = {
  titre: "Botones, automáticos y cremalleras",
  materiel_texte: "ropa vieja con botones grandes, chaqueta de automáticos, estuche con cremallera, zapatos de velcro, muñeca",
  deroule:
    "1. Reunir ropa y complementos viejos con cierres variados: botones grandes, automáticos, cremallera, velcro, hebilla.\n" +
    "2. Empezar por los más fáciles: abrir el velcro, subir una cremallera ya enganchada.\n" +
    "3. Enseñar el botón a cámara lenta: una mano empuja el botón por el ojal y la otra tira de la tela.\n" +
    "4. Dejar que el niño practique con la prenda extendida y después con la muñeca, a la que viste.\n" +
    "5. Proponer a los mayores que se abrochen su propia chaqueta antes de salir al jardín.",
  benefices: "Cada cierre exige un gesto preciso de los dedos y la coordinación de ambas manos. El niño gana autonomía para vestirse y se siente orgulloso.",
  variations: "Vestir a los peluches, Coser un libro de tela con cierres, Abrochar la chaqueta del adulto, Abrir y cerrar bolsos y estuches",
  conseils_securite: "Botones grandes y bien cosidos, revisados antes del juego: un botón arrancado puede asfixiar a un pequeño. Ningún cordón alrededor del cuello.",
};

export const ACT033: TraductionActivite = {
  titre: "Juegos de dedos y canciones",
  materiel_texte: "marionetas de dedo, cancionero infantil",
  deroule:
    "1. Sentarse en corro con los niños, o sentar al bebé en el regazo, de frente.\n" +
    "2. Elegir una canción con gestos conocida, como «Cinco lobitos» o «Este compró un huevito».\n" +
    "3. Cantarla despacio haciendo los gestos con los dedos y después repetirla.\n" +
    "4. Invitar a los niños a hacer los gestos, o hacerlos sobre las manos del bebé.\n" +
    "5. Repetir varias veces la canción favorita, más deprisa o en susurros.",
  benefices: "Asocia las palabras, el ritmo y los gestos, lo que ayuda a retener el vocabulario. Los más pequeños anticipan el gesto que viene y se divierten con ello.",
  variations: "Dar vida a la canción con marionetas de dedo, Cantar en susurros y luego muy fuerte, Dejar que un niño elija la canción, Inventar una estrofa con los nombres de los niños",
  conseils_securite: "",
};

export const ACT034: TraductionActivite = {
  titre: "Cuentos con kamishibai",
  materiel_texte: "butai o caja de cartón grande, láminas ilustradas de kamishibai",
  deroule:
    "1. Colocar el butai, o una caja de cartón grande recortada en forma de marco, sobre un baúl bajo a la altura de los ojos de los niños.\n" +
    "2. Meter las láminas en orden, con el texto hacia uno mismo.\n" +
    "3. Abrir las puertas despacio y anunciar el título, como en el teatro.\n" +
    "4. Leer el texto de cada lámina antes de deslizarla, manteniendo el suspense.\n" +
    "5. Preguntar a los niños qué les ha gustado más y después dejar que cuenten la historia con las imágenes.",
  benefices: "Desarrolla la atención, la comprensión de una historia y el sentido del orden temporal. El ritual de apertura atrapa incluso a los más inquietos.",
  variations: "Contar una historia dibujada por los niños, Mezclar las láminas y pedir que ordenen la historia, Poner una voz a cada personaje, Añadir un efecto de sonido a cada lámina",
  conseils_securite: "",
};

export const ACT035: TraductionActivite = {
  titre: "El peluche se presenta",
  materiel_texte: "peluches de los niños, cesta, cojines",
  deroule:
    "1. A principio de curso, invitar a cada niño que quiera a venir al corro con su peluche.\n" +
    "2. Presentar primero un peluche de la casa: su nombre, lo que le gusta, cuándo da abrazos.\n" +
    "3. Preguntar a cada niño cómo se llama su peluche, ayudándole con preguntas sencillas: ¿es suave? ¿duerme contigo?\n" +
    "4. Hacer que el grupo salude a cada peluche y después dejar que el niño lo tenga abrazado o lo acueste en la cesta.\n" +
    "5. Repetir el ritual los primeros días para que cada recién llegado tenga su momento.",
  benefices: "Hablar de su peluche ayuda al niño a tomar la palabra delante del grupo en un terreno que le da seguridad. El ritual crea lazos entre veteranos y recién llegados.",
  variations: "Dibujar el retrato de cada peluche, Hacer fotos de los peluches para un álbum, Enseñar la casa a los peluches, Presentar a su familia en lugar del peluche",
  conseils_securite: "",
};

export const ACT036: TraductionActivite = {
  titre: "¿Para qué sirve?",
  materiel_texte: "cesta, cepillo de dientes, peine, cuchara, regadera, esponja",
  deroule:
    "1. Reunir en una cesta cinco o seis objetos de uso diario.\n" +
    "2. Sacar un objeto y preguntar: «¿Para qué sirve? ¿Dónde se usa?».\n" +
    "3. Dejar que los niños respondan con palabras o con gestos y después reformular con una frase completa.\n" +
    "4. Agrupar los objetos que van en la misma habitación: el baño, la cocina, el jardín.\n" +
    "5. Terminar con una propuesta absurda que haga reír: ¿una regadera para lavarse los dientes?",
  benefices: "Los niños aprenden el nombre de los objetos y de las acciones, y construyen frases para explicar. Agrupar los objetos por su uso ejercita la clasificación.",
  variations: "Imitar el uso sin hablar y hacer adivinar el objeto, Cambiar los objetos por imágenes, Buscar en la habitación un objeto que sirva para lo mismo, Inventar una historia con tres objetos sacados al azar",
  conseils_securite: "",
};

export const ACT037: TraductionActivite = {
  titre: "La caja de los cuentos",
  materiel_texte: "caja de zapatos decorada, figuritas, objetos del cuento, libro del cuento",
  deroule:
    "1. Elegir un cuento que los niños conozcan, como «Ricitos de Oro y los tres osos».\n" +
    "2. Meter en la caja figuritas y objetos que lo representen: tres osos, tres cuencos, una muñeca.\n" +
    "3. Sacar los elementos uno a uno mientras se cuenta la historia y ponerlos delante.\n" +
    "4. Contarla una segunda vez dejando que los niños manipulen los personajes a medida que avanza el relato.\n" +
    "5. Guardar los elementos en la caja repasando la historia en orden.",
  benefices: "Ayuda a comprender y memorizar un relato y después a contarlo uno mismo. Manipular los personajes hace que la historia sea concreta.",
  variations: "Contar otra versión con las mismas figuritas, Dejar que un niño saque un objeto e invente la continuación, Crear una caja para cada cuento favorito, Grabar a los niños mientras cuentan",
  conseils_securite: "Figuritas y objetos lo bastante grandes para no tragárselos si pasa por ahí un pequeño. Guardar la caja en alto después de usarla.",
};

export const ACT038: TraductionActivite = {
  titre: "El peluche de la palabra",
  materiel_texte: "peluche, cojines",
  deroule:
    "1. Reunir a los niños en corro, sentados en cojines.\n" +
    "2. Presentar el peluche: quien lo tiene puede hablar y los demás escuchan.\n" +
    "3. Hacer una pregunta sencilla en cada turno, como «¿Con qué has jugado?», y aceptar como respuesta una palabra, un gesto o una simple sonrisa.\n" +
    "4. Pasar el peluche al de al lado y seguir hasta que todos lo hayan tenido.",
  benefices: "Enseña a esperar el turno y a escuchar a los demás. Tener el peluche en las manos da seguridad para hablar delante del grupo.",
  variations: "Susurrar el mensaje al oído del peluche, Pasar el peluche cantando, Contar una historia entre todos con una frase cada uno, Hacer hablar al propio peluche",
  conseils_securite: "",
};

export const ACT039: TraductionActivite = {
  titre: "Muecas y emociones en el espejo",
  materiel_texte: "espejo grande de metacrilato, tarjetas de emociones",
  deroule:
    "1. Sentarse con los niños delante del espejo.\n" +
    "2. Enseñar una tarjeta de emoción (alegría, enfado, tristeza, miedo, sorpresa) y nombrarla.\n" +
    "3. Poner la cara que corresponde delante del espejo e invitar a los niños a imitarla.\n" +
    "4. Observar en el espejo lo que cambia: la boca, las cejas, los ojos.\n" +
    "5. Preguntar a cada uno cuándo ha sentido esa emoción, sin insistir a quienes no quieran contestar.",
  benefices: "Ayuda a reconocer y a nombrar las emociones en la propia cara y en la de los demás. Prepara al niño para decir lo que siente en lugar de gritarlo.",
  variations: "Leer un cuento sobre las emociones, Adivinar la emoción que imita un compañero, Dibujar una cara para cada emoción, Cantar una canción sobre las emociones",
  conseils_securite: "Espejo de metacrilato bien sujeto o sostenido por el adulto, nunca de cristal.",
};

export const ACT040: TraductionActivite = {
  titre: "Loto de objetos de la casa",
  materiel_texte: "tableros de loto ilustrados, tarjetas con las imágenes correspondientes, cesta",
  deroule:
    "1. Dar un tablero a cada niño y guardar las tarjetas en la cesta.\n" +
    "2. Sacar una tarjeta, enseñarla y nombrar el objeto: «una cuchara».\n" +
    "3. Dejar que el niño que tiene la misma imagen en su tablero la pida y ponga la tarjeta encima.\n" +
    "4. Añadir un dato cada vez: para qué sirve el objeto, dónde se guarda.\n" +
    "5. Seguir hasta que todos los tableros estén llenos, sin ganadores ni perdedores.",
  benefices: "El vocabulario cotidiano se enriquece y la vista aprende a fijarse en los detalles. Cada uno aprende también a esperar, mirar y escuchar antes de actuar.",
  variations: "Describir el objeto sin enseñar la tarjeta, Fabricar el loto con fotos de la casa, Jugar al loto de los animales o de la ropa, Dejar que un niño saque las tarjetas",
  conseils_securite: "",
};

export const ACT041: TraductionActivite = {
  titre: "Tesoros escondidos en el arroz",
  materiel_texte: "arroz teñido con colorante alimentario, barreño grande, sábana, figuras grandes, colador, cucharas, tarjetas con imágenes",
  deroule:
    "1. Teñir el arroz la víspera: agitarlo en una bolsa con unas gotas de colorante alimentario y un chorrito de vinagre y dejarlo secar extendido.\n" +
    "2. Echar el arroz en un barreño grande colocado sobre una sábana extendida en el suelo y enterrar en él algunas figuras grandes.\n" +
    "3. Enseñar las tarjetas de los tesoros que hay que encontrar y dejar que los niños metan las manos, escarben y tamicen con el colador.\n" +
    "4. Poner cada tesoro encontrado sobre su tarjeta diciendo su nombre.\n" +
    "5. Dejar después que trasvasen libremente con la cuchara y sacudir la sábana sobre el barreño para recuperar el arroz.",
  benefices: "Rebuscar y tamizar ofrecen una experiencia táctil rica y relajante. Poner cada tesoro sobre su imagen une el tacto, la vista y las palabras.",
  variations: "Usar un solo color de arroz en cada estación, Añadir una balanza para los mayores, Esconder letras de madera para los mayores, Llenar botellas con un embudo",
  conseils_securite: "El arroz crudo se mete en la nariz y en los oídos y puede asfixiar: actividad solo para niños que ya no se lo llevan todo a la boca, con vigilancia constante. Barrer enseguida los granos caídos, que hacen resbalar.",
};

export const ACT042: TraductionActivite = {
  titre: "Espuma de jabón batida",
  materiel_texte: "jabón líquido suave, agua, varillas, barreño, colorante alimentario, vasos, cucharas",
  deroule:
    "1. Echar en el barreño un poco de agua y un buen chorro de jabón líquido suave.\n" +
    "2. Batir con los niños hasta obtener una espuma espesa, añadiendo si se quiere unas gotas de colorante.\n" +
    "3. Dejar que los niños metan las manos, hagan montañas, soplen encima y llenen vasos.\n" +
    "4. Para los más pequeños, poner un poco de espuma en una bandeja delante de ellos.\n" +
    "5. Aclarar las manos con agua limpia y secarlas bien al terminar el juego.",
  benefices: "Despierta el tacto con una materia ligera que cambia de forma entre los dedos. Batir fortalece la muñeca y da el gusto de fabricar algo uno mismo.",
  variations: "Esconder juguetes de baño en la espuma, Hacer espuma de cada color, Lavar las muñecas con la espuma, Dibujar con el dedo en la espuma extendida sobre una bandeja",
  conseils_securite: "Jabón suave sin perfume, con el bote fuera de su alcance. Evitar el contacto con los ojos y la boca, y secar el suelo mojado enseguida.",
};

export const ACT043: TraductionActivite = {
  titre: "¿Caliente, frío o templado?",
  materiel_texte: "tres cuencos, agua fría, agua templada, cubitos de hielo, bolsa de agua caliente, manoplas de baño",
  deroule:
    "1. Preparar tres cuencos: agua fría con cubitos, agua templada y agua a temperatura ambiente, comprobando uno mismo cada cuenco en la muñeca.\n" +
    "2. Pedir que metan un dedo y luego la mano en cada cuenco y preguntar qué notan.\n" +
    "3. Nombrar con los niños: frío, fresco, templado, pica, da escalofríos.\n" +
    "4. Hacer tocar una bolsa de agua templada envuelta, un cubito y una manopla mojada, y después ordenarlos del más frío al más caliente.\n" +
    "5. Buscar dónde hay frío y calor en la casa (la nevera, el radiador, el horno) recordando lo que no se toca nunca.",
  benefices: "La mano aprende a distinguir el frío, el fresco y el templado, y con ello llegan las palabras. Una ocasión para hablar de lo que quema y no se toca.",
  variations: "Comparar un objeto de metal y uno de madera, Tocar una pared al sol y luego a la sombra, Derretir un cubito en la mano, Probar una compota fresca y una templada",
  conseils_securite: "Comprobar cada temperatura en la muñeca antes de que la toquen: nunca agua caliente, y la bolsa de agua solo templada. Ningún cubito en la boca de los más pequeños.",
};

export const ACT044: TraductionActivite = {
  titre: "Piscina de bolas",
  materiel_texte: "piscina hinchable, bolas de plástico, toalla, cubos",
  deroule:
    "1. Hinchar una piscina en el césped o en el salón y llenarla con una buena capa de bolas de plástico.\n" +
    "2. Ayudar a los más pequeños a entrar y sentarse, y a los mayores a pasar por encima del borde.\n" +
    "3. Dejar que los niños se hundan, remuevan, lancen las bolas al aire y se las pasen.\n" +
    "4. Esconder un juguete en el fondo y proponer buscarlo rebuscando entre las bolas.\n" +
    "5. Recoger para terminar las bolas caídas, que los mayores pueden clasificar por colores en los cubos.",
  benefices: "El contacto de las bolas en todo el cuerpo despierta el tacto. Moverse en una materia que se desplaza ejercita el equilibrio y la coordinación.",
  variations: "Clasificar las bolas por colores en cubos, Hacer llover bolas desde un cubo, Cantar mientras se remueven las bolas, Cambiar las bolas por hojas secas en otoño",
  conseils_securite: "No más de dos o tres niños a la vez, con los pequeños separados de los mayores. Bolas limpias y enteras, piscina a la sombra y siempre un adulto al lado.",
};

export const ACT045: TraductionActivite = {
  titre: "Rollos de cartón para explorar",
  materiel_texte: "rollos de cartón, pelotas, pañuelos, cesta",
  deroule:
    "1. Reunir en una cesta rollos de cartón de distintas longitudes, una o dos pelotas y algunos pañuelos.\n" +
    "2. Sentar al bebé junto a la cesta y dejar que coja, golpee y haga rodar los rollos a su manera.\n" +
    "3. Mirarle a través de un rollo como por un catalejo diciendo «¡cucú!».\n" +
    "4. Hacer desaparecer un pañuelo dentro de un rollo y dejar que tire de él por el otro lado.\n" +
    "5. Hacer rodar una pelota por un rollo largo inclinado y asombrarse con él al verla salir.",
  benefices: "Pasar objetos por un tubo despierta la curiosidad por el dentro y el fuera. Coger y tirar ejercitan la pinza y la coordinación.",
  variations: "Tocar la trompeta con el rollo, Fijar un rollo largo en la pared a modo de tobogán, Cerrar un rollo lleno de cascabeles, Pintar los rollos con los mayores",
  conseils_securite: "Retirar el cartón reblandecido o roto en cuanto se lo lleve a la boca. Pelotas demasiado grandes para tragárselas y pañuelos guardados después del juego.",
};

export const ACT046: TraductionActivite = {
  titre: "Abrir y cerrar cajas",
  materiel_texte: "cajas de distintas formas, funda de gafas, monedero con automático, estuche con cremallera, juguetes",
  deroule:
    "1. Esconder un juguete en cada caja y en cada funda.\n" +
    "2. Presentárselas cerradas al niño en una cesta.\n" +
    "3. Dejar que busque cómo abrir cada una: levantar, tirar, desabrochar, deslizar.\n" +
    "4. Ayudarle solo si se impacienta, enseñando el gesto a cámara lenta.\n" +
    "5. Volver a cerrar las cajas con él escondiendo de nuevo los juguetes.",
  benefices: "Afina la coordinación de los dedos y la resolución de pequeños problemas. La sorpresa del juguete escondido premia cada intento.",
  variations: "Mezclar las tapas para que las encuentre, Proponer una caja con llave a los mayores, Esconder objetos que suenan, Nombrar el objeto descubierto cada vez que abre una",
  conseils_securite: "Juguetes escondidos demasiado grandes para tragárselos y cajas sin aristas. Comprobar que ninguna bisagra pueda pillar los dedos.",
};

export const ACT047: TraductionActivite = {
  titre: "Lluvia fina con pulverizador",
  materiel_texte: "pulverizadores, agua fresca, toallas",
  deroule:
    "1. En un día de calor, llenar algunos pulverizadores de agua fresca y limpia.\n" +
    "2. Pulverizar una lluvia fina sobre las propias manos y luego sobre las de los niños que quieran, nombrando la sensación: refresca, hace cosquillas.\n" +
    "3. Enseñar cómo apretar el gatillo, con las dos manos para los más pequeños.\n" +
    "4. Dejar que los niños rieguen las hojas de las plantas, una pared calentada por el sol o las piernas de los compañeros que estén de acuerdo, y observar las gotas.\n" +
    "5. Mirar cómo se seca el agua al sol y después secarse y ponerse a la sombra.",
  benefices: "La bruma sobre la piel ofrece una sensación suave y refrescante que cada uno descubre a su ritmo. Apretar el gatillo fortalece la mano y las gotas invitan a observar cómo se seca el agua.",
  variations: "Pulverizar agua de colores sobre una sábana blanca, Hacer aparecer un arcoíris en la bruma al sol, Apuntar a círculos dibujados con tiza, Refrescar las flores del jardín",
  conseils_securite: "Nunca pulverizar hacia la cara o los ojos y solo si el niño quiere. Agua limpia, sombra, gorro y agua para beber cuando hace mucho calor.",
};

export const ACT048: TraductionActivite = {
  titre: "Linterna en la penumbra",
  materiel_texte: "linternas, papel de celofán de colores, sábana, peluches",
  deroule:
    "1. Oscurecer la habitación corriendo las cortinas, sin dejarla totalmente a oscuras.\n" +
    "2. Encender una linterna y pasear el círculo de luz por las paredes y el techo, invitando a los niños a atraparlo.\n" +
    "3. Dar una linterna a cada niño que sea lo bastante mayor y dejar que ilumine los objetos de la habitación nombrándolos.\n" +
    "4. Poner un papel de celofán de color sobre la linterna para cambiar el color de la luz.\n" +
    "5. Esconder un peluche en la habitación y buscarlo con la linterna antes de volver a abrir las cortinas.",
  benefices: "Despierta la atención visual y ayuda a perder el miedo a la penumbra jugando. Nombrar lo que se ilumina enriquece el vocabulario.",
  variations: "Hacer sombras con las manos en la pared, Construir una cabaña con la sábana y leer dentro un cuento con la linterna, Seguir el círculo de luz reptando, Iluminar las páginas de un libro de imágenes",
  conseils_securite: "Linternas resistentes con el compartimento de las pilas atornillado: una pila tragada es una urgencia. No apuntar nunca la luz a los ojos.",
};

export const ACT049: TraductionActivite = {
  titre: "Pesca de patitos en el barreño",
  materiel_texte: "barreño grande, agua templada, patitos de goma, coladores, redes de pesca pequeñas, cubo, toallas",
  deroule:
    "1. Llenar el barreño con unos centímetros de agua templada, sobre una toalla o fuera en el césped, y soltar dentro los patitos.\n" +
    "2. Sentar a los bebés junto al borde, bien sujetos, y colocar a los mayores de rodillas alrededor.\n" +
    "3. Dejar que los más pequeños atrapen los patitos a manos llenas, los hundan y los vean salir a flote.\n" +
    "4. Dar a los mayores un colador o una red pequeña para pescar los patitos uno a uno y echarlos al cubo.\n" +
    "5. Contar los patitos pescados y devolverlos al agua, y vaciar el barreño en cuanto termine el juego.",
  benefices: "Atrapar un objeto que flota y se escapa afina la coordinación ojo-mano. El agua fascina desde los primeros meses e invita a explorar sin cansarse.",
  variations: "Pescar pelotas de colores, Añadir juguetes que se hunden para buscarlos en el fondo, Pescar el patito del color que se pida, Colorear el agua",
  conseils_securite: "Bastan unos centímetros de agua para ahogarse: un adulto se queda al alcance de la mano de principio a fin y vacía el barreño enseguida. Fuera, montar el juego a la sombra, con gorro y crema solar.",
};

export const ACT050: TraductionActivite = {
  titre: "Probar tres frutas",
  materiel_texte: "tres frutas de temporada, cuchillo, tabla de cortar, platos pequeños",
  deroule:
    "1. Lavar tres frutas de temporada de distintos colores, por ejemplo una manzana, un plátano y una naranja.\n" +
    "2. Enseñarlas enteras a los niños y dejar que las toquen, las huelan y las nombren.\n" +
    "3. Cortarlas delante de ellos, lejos de sus manos, y observar el interior: pepitas, hueso, zumo.\n" +
    "4. Dar a probar un trozo de cada fruta adaptado a la edad y preguntar: ¿dulce, ácida, jugosa, crujiente?\n" +
    "5. Preguntar a cada uno cuál prefiere, sin obligar a nadie a probar.",
  benefices: "Probar, oler y describir enriquecen el vocabulario de los sabores. Descubrirlas en grupo ayuda a los niños a aceptar alimentos nuevos.",
  variations: "Probar tres verduras crudas o cocidas, Comparar una manzana cruda y una compota, Adivinar la fruta con los ojos cerrados, Preparar una macedonia para compartir",
  conseils_securite: "Comprobar las alergias y la dieta de cada niño. Antes de los 3 años, cortar en trozos pequeños y blandos o aplastar, quitar huesos y pepitas, y cortar las uvas en cuatro.",
};

export const ACT051: TraductionActivite = {
  titre: "Arena lunar para amasar",
  materiel_texte: "harina de trigo (gluten), aceite de girasol, barreño grande, moldes de arena, cucharas, cortapastas",
  deroule:
    "1. Echar en el barreño grande ocho vasos de harina y un vaso de aceite de girasol.\n" +
    "2. Mezclar con los niños con la punta de los dedos hasta obtener un polvo suave que se queda compacto al apretarlo.\n" +
    "3. Dejar que amasen, lo aprieten en los moldes, desmolden flanes y los aplasten.\n" +
    "4. Añadir cucharas y cortapastas para variar los juegos.\n" +
    "5. Guardar la arena lunar en una caja cerrada y lavarse las manos al terminar el juego.",
  benefices: "Una materia sorprendente, a la vez en polvo y moldeable, que calma y ayuda a concentrarse. Amasar y apretar fortalecen las manos.",
  variations: "Añadir un poco de cacao para el color y el olor, Esconder conchas grandes para encontrarlas, Imprimir huellas de manos, Teñir la mezcla con colorante alimentario",
  conseils_securite: "La harina de trigo contiene gluten: comprobar las alergias o usar harina de arroz. La harina cruda no se come y hay que evitar levantar nubes de polvo cerca de los ojos y la nariz.",
};

export const ACT052: TraductionActivite = {
  titre: "Cuadrados de tela para tocar",
  materiel_texte: "cuadrados de tela de texturas variadas, colchoneta, sonajero",
  deroule:
    "1. Preparar una decena de cuadrados de tela de texturas variadas: terciopelo, raso, vaquero, toalla, pelo sintético.\n" +
    "2. Colocarlos como un tablero de ajedrez sobre la colchoneta.\n" +
    "3. Poner al bebé en el centro, boca abajo o sentado, y dejar que toque, agarre y arrugue las telas.\n" +
    "4. Pasarle suavemente una tela por las manos y los pies nombrando la sensación: suave, áspera, lisa.",
  benefices: "Las texturas atraen la mano e invitan al bebé a desplazarse para alcanzarlas. El rato boca abajo fortalece la nuca y la espalda.",
  variations: "Coser los cuadrados en un librito de tela, Esconder el sonajero bajo un cuadrado, Colgar las telas del gimnasio de actividades, Comparar una tela templada y una fresca",
  conseils_securite: "Telas limpias, con los bordes cosidos, sin botones ni cuentas. No dejar nunca una tela sobre la cara de un bebé y ponerlo boca abajo solo cuando esté despierto y con el adulto mirándolo.",
};

export const ACT053: TraductionActivite = {
  titre: "Pisar plástico de burbujas",
  materiel_texte: "plástico de burbujas grandes, cinta adhesiva ancha",
  deroule:
    "1. Pegar en el suelo con cinta una tira grande de plástico de burbujas bien tensa, con las burbujas hacia arriba.\n" +
    "2. Quitarse los zapatos e invitar a los niños a andar, zapatear o reptar por encima.\n" +
    "3. Escuchar los pequeños estallidos e imitarlos con la boca: ¡pop, pop!\n" +
    "4. Enseñar a los mayores cómo explotar una burbuja entre el pulgar y el índice.",
  benefices: "Asocia una sensación bajo los pies a un sonido, lo que cautiva a los más pequeños. Explotar las burbujas con la punta de los dedos fortalece la pinza.",
  variations: "Pintar el plástico de burbujas y estamparlo en una hoja, Saltar con los pies juntos, Pasar un cochecito por encima, Envolver un juguete para desenvolverlo",
  conseils_securite: "El plástico puede asfixiar: pegarlo bien con cinta, tirar enseguida los trozos arrancados y guardarlo fuera de su alcance después del juego.",
};

export const ACT054: TraductionActivite = {
  titre: "La comida de los peluches",
  materiel_texte: "vajilla de juguete, comida de juguete, muñecas, peluches, mantel",
  deroule:
    "1. Extender un mantel en el suelo y sentar alrededor muñecas y peluches como invitados.\n" +
    "2. Poner al lado la vajilla y la comida de juguete.\n" +
    "3. Dejar que los niños preparen la comida, pongan la mesa y sirvan a los peluches.\n" +
    "4. Entrar en el juego cuando ellos inviten: probar, pedir la sal, dar las gracias al cocinero.\n" +
    "5. Fregar los platos de mentira y recoger la vajilla con ellos.",
  benefices: "Reproduce los gestos de cada día y ayuda al niño a comprender el mundo de los adultos. Las conversaciones alrededor de la comida enriquecen el vocabulario y las fórmulas de cortesía.",
  variations: "Abrir un restaurante con una carta en imágenes, Preparar una merienda de cumpleaños, Hacer la compra antes de cocinar, Dar el biberón a las muñecas",
  conseils_securite: "Comprobar que la vajilla y la comida de juguete no tienen piezas pequeñas, sobre todo para los menores de 3 años.",
};

export const ACT055: TraductionActivite = {
  titre: "El médico de las muñecas",
  materiel_texte: "maletín de médico, muñecas, peluches, vendas, tiritas",
  deroule:
    "1. Montar una pequeña consulta: una toalla a modo de camilla, el maletín, y las muñecas y los peluches como pacientes.\n" +
    "2. Proponer unos primeros papeles: un niño es el médico y otro acompaña a su peluche enfermo.\n" +
    "3. Dejar que escuchen el corazón, tomen la temperatura y pongan una tirita, nombrando las partes del cuerpo.\n" +
    "4. Enriquecer el juego con preguntas: ¿dónde te duele? ¿qué le va a curar?\n" +
    "5. Cambiar los papeles y después recoger el maletín.",
  benefices: "Ayuda a perder el miedo a las visitas al médico al representar la situación. Desarrolla el vocabulario del cuerpo y la atención a los demás.",
  variations: "Jugar al veterinario con los peluches, Añadir una sala de espera con libros, Curar a un peluche que se ha caído, Leer un cuento sobre el médico",
  conseils_securite: "",
};

export const ACT056: TraductionActivite = {
  titre: "Paseo de las muñecas en carrito",
  materiel_texte: "carritos de muñecas, muñecas, mantitas, bolsita",
  deroule:
    "1. Colocar cada muñeca en su carrito y dejar que el niño la arrope con una mantita.\n" +
    "2. Preparar con él la bolsa del paseo: un biberón de muñeca, un gorro.\n" +
    "3. Salir de paseo por la casa o por el jardín, con el niño empujando el carrito a su ritmo.\n" +
    "4. Pararse por el camino para enseñar algo a la muñeca: una flor, un pájaro, la ventana.\n" +
    "5. Volver, sacar la muñeca, quitarle el gorro y acostarla.",
  benefices: "Reproduce un momento cotidiano y alimenta la imaginación en torno al cuidado. Empujar el carrito ayuda a los que empiezan a andar a ganar equilibrio y a dirigir su trayectoria.",
  variations: "Pasear a los peluches en una cesta con ruedas, Cantar durante el paseo, Ir a hacer la compra de la muñeca, Hacer una parada para la merienda de las muñecas",
  conseils_securite: "Carrito de muñecas estable y bajo: un niño que empieza a andar puede volcarlo al apoyarse, y le va mejor un andador de empujar con peso. Fuera, camino sin escalones ni agujeros.",
};

export const ACT057: TraductionActivite = {
  titre: "Jugar a las tiendas",
  materiel_texte: "envases vacíos, caja registradora de juguete, monedas de cartón, cestas, bolsas de la compra",
  deroule:
    "1. Colocar en una estantería baja envases vacíos y limpios: cajas de cereales, bricks de zumo, vasitos de yogur enjuagados.\n" +
    "2. Poner la caja registradora y repartir monedas de cartón y cestas.\n" +
    "3. Repartir los papeles: un tendero y uno o dos clientes.\n" +
    "4. Dejar que los clientes elijan, pidan los productos y paguen, y que el tendero devuelva el cambio a su manera.\n" +
    "5. Cambiar los papeles y después pedir que coloquen cada producto en su sitio en la estantería.",
  benefices: "Pone en juego los intercambios, la cortesía y los primeros números. Colocar los productos por categorías ejercita la clasificación.",
  variations: "Montar un puesto de frutas y verduras de tela, Preparar una lista de la compra en imágenes, Contar los productos de la cesta, Abrir una panadería con panes de fieltro",
  conseils_securite: "",
};

export const ACT058: TraductionActivite = {
  titre: "Carretera de cinta y cochecitos",
  materiel_texte: "cinta de carrocero, cochecitos, bloques, cajas de cartón",
  deroule:
    "1. Trazar en el suelo una carretera con cinta adhesiva: rectas, curvas, un cruce y un aparcamiento.\n" +
    "2. Añadir bloques para las casas y una caja de cartón abierta para el garaje.\n" +
    "3. Dejar que los niños conduzcan los coches siguiendo el trazado.\n" +
    "4. Inventar con ellos situaciones: un semáforo en rojo, una avería, un paso de peatones.\n" +
    "5. Aparcar todos los coches en el aparcamiento y después despegar la cinta con ellos.",
  benefices: "Seguir la carretera con la punta de los dedos afina el control del gesto. El juego hace nacer historias y el vocabulario de la calle.",
  variations: "Añadir un puente hecho con un libro, Hacer un túnel en una caja de zapatos, Trazar una carretera de colores que hay que respetar, Dibujar la carretera en papel kraft",
  conseils_securite: "Coches sin piezas pequeñas que se suelten para los menores de 3 años. Despegar la cinta al terminar el juego: los trozos arrancados acaban en la boca.",
};

export const ACT059: TraductionActivite = {
  titre: "Una cabaña de sábanas y cojines",
  materiel_texte: "sábanas grandes, pinzas de la ropa, sillas, cojines, manta, libros",
  deroule:
    "1. Tender una o dos sábanas grandes entre unas sillas y el sofá, sujetas con pinzas de la ropa.\n" +
    "2. Meter dentro cojines, una manta y algunos libros.\n" +
    "3. Dejar que los niños entren, salgan, arreglen su cabaña y decidan lo que es: una casa, una cueva, una tienda de campaña.\n" +
    "4. Aceptar la invitación y hacer el papel que ellos propongan.\n" +
    "5. Desmontar la cabaña con ellos y doblar las sábanas para terminar.",
  benefices: "Ofrece un refugio a la medida del niño, que favorece la imaginación y la calma. Construir e inventar con otros desarrolla el lenguaje y la cooperación.",
  variations: "Leer un cuento con linterna dentro de la cabaña, Convertir la cabaña en una tienda de campaña, Montar la cabaña fuera con un mantel, Poner peluches como habitantes",
  conseils_securite: "",
};

export const ACT060: TraductionActivite = {
  titre: "El baúl de los disfraces",
  materiel_texte: "baúl o caja de cartón grande, sombreros, pañuelos, chaquetas, bolsos, delantales, espejo",
  deroule:
    "1. Llenar el baúl de ropa y complementos sencillos: sombreros, pañuelos, chaquetas, bolsos, delantales.\n" +
    "2. Colocar un espejo a la altura de los niños junto al baúl.\n" +
    "3. Dejar que cada niño rebusque, elija y se vista solo, ayudándole únicamente con los cierres.\n" +
    "4. Preguntarle quién es ahora y qué va a hacer, y representar la escena con los demás.\n" +
    "5. Guardar los disfraces en el baúl, doblando cada uno lo que se ha puesto.",
  benefices: "Permite probar otros papeles y dar forma a la imaginación. Vestirse solo ejercita la autonomía y la motricidad fina.",
  variations: "Preparar un baúl temático: bomberos o piratas, Organizar un pequeño desfile con música, Hacer fotos para los padres, Disfrazar a los peluches",
  conseils_securite: "Nada de cordones, cintas largas ni botoncitos decorativos para los más pequeños. Nada debe apretar el cuello y la tapa del baúl no debe poder cerrarse sobre un niño.",
};

export const ACT061: TraductionActivite = {
  titre: "¿Diga? ¿Quién es?",
  materiel_texte: "dos teléfonos de juguete",
  deroule:
    "1. Dar un teléfono de juguete al niño y quedarse con otro.\n" +
    "2. Hacer sonar el propio, «¡ring, ring!», y descolgar: «¿Diga? ¿Eres tú? ¿Qué estás haciendo?».\n" +
    "3. Esperar su respuesta, aunque sea un balbuceo, y repetir sus palabras en una frase corta.\n" +
    "4. Cambiar los papeles: ahora es él quien llama al adulto, a su peluche o a un amigo.",
  benefices: "Anima a hablar y a respetar los turnos en la conversación. Reproducir un gesto familiar de los adultos encanta a los más pequeños.",
  variations: "Llamar al peluche para contarle el día, Llamar a dos niños a la vez, Fabricar un teléfono de vasos y cuerda con los mayores, Pedir una comida para la cocinita",
  conseils_securite: "",
};

export const ACT062: TraductionActivite = {
  titre: "Guardar los animales de la granja",
  materiel_texte: "granja de juguete, figuras grandes de animales, bloques, alfombra verde",
  deroule:
    "1. Colocar la granja sobre la alfombra, con los animales esparcidos alrededor.\n" +
    "2. Anunciar que se hace de noche y que los animales tienen que volver a casa.\n" +
    "3. Dejar que los niños metan cada animal nombrándolo y haciendo su sonido.\n" +
    "4. Construir con los bloques corrales para las vacas, las ovejas y las gallinas.\n" +
    "5. Contar con ellos el día en la granja: despertarse, comer, pasear, acostarse.",
  benefices: "Enriquece el vocabulario de los animales y de sus crías. Agrupar por especies inicia en la clasificación dentro de un juego de imitación.",
  variations: "Emparejar cada animal con su cría, Dar de comer a los animales heno de papel, Cantar una canción de la granja, Jugar al veterinario de la granja",
  conseils_securite: "Figuras lo bastante grandes para que los menores de 3 años no puedan tragárselas. Comprobar que no se rompe ningún cuerno ni ninguna oreja.",
};

export const ACT063: TraductionActivite = {
  titre: "Pequeños ayudantes de limpieza",
  materiel_texte: "escoba pequeña, recogedor, trapos, pulverizador, esponjas",
  deroule:
    "1. Dar a cada niño una herramienta a su medida: escoba pequeña, recogedor, trapo o esponja.\n" +
    "2. Llenar el pulverizador de agua limpia, nada más.\n" +
    "3. Enseñar un gesto cada vez: barrer hacia un montón, pulverizar y luego secar, escurrir la esponja.\n" +
    "4. Encargar a cada uno una misión sencilla: limpiar las sillas, barrer las migas de la merienda, limpiar los juguetes.\n" +
    "5. Admirar el resultado con ellos y guardar el material en su sitio.",
  benefices: "A los niños les encanta imitar los gestos de los mayores y sentirse útiles. Barrer y frotar ponen en juego los brazos y el equilibrio.",
  variations: "Limpiar los cristales bajos, Clasificar la ropa por colores, Fregar la vajilla de juguete en un barreño, Quitar el polvo con un calcetín puesto en la mano",
  conseils_securite: "Solo agua limpia: ningún producto de limpieza al alcance de la mano. Comprobar que las herramientas no tienen bordes cortantes ni mangos demasiado largos.",
};

export const ACT064: TraductionActivite = {
  titre: "Pícnic de los peluches",
  materiel_texte: "mantel, cesta de pícnic, vajilla de juguete, comida de juguete, peluches",
  deroule:
    "1. Pedir a cada niño que vaya a buscar su peluche o uno de la casa.\n" +
    "2. Preparar la cesta con ellos: platos, vasos y comida de juguete.\n" +
    "3. Elegir el sitio del pícnic, en el jardín o en el salón, y extender allí el mantel.\n" +
    "4. Sentar a los peluches, servir y conversar durante la comida.\n" +
    "5. Doblar el mantel y recoger la cesta con los niños.",
  benefices: "Mezcla imitación, lenguaje y el gusto de compartir. Llevar a su peluche a una salida imaginaria tranquiliza y divierte.",
  variations: "Hacer una merienda de verdad en forma de pícnic, Salir de viaje imaginario en un tren de sillas, Cantar una canción por el camino, Acostar a los peluches para la siesta después de comer",
  conseils_securite: "Fuera, revisar el césped (excrementos, insectos, avispas atraídas por la comida) y ponerse a la sombra. Vajilla sin piezas pequeñas para los menores de 3 años.",
};

export const ACT065: TraductionActivite = {
  titre: "Pintar con los dedos",
  materiel_texte: "pintura de dedos, hojas de papel grandes, delantales, mantel de plástico, cinta adhesiva",
  deroule:
    "1. Cubrir la mesa con un mantel de plástico y ponerse los delantales.\n" +
    "2. Fijar una hoja grande delante de cada niño con un poco de cinta adhesiva.\n" +
    "3. Poner dos o tres colores de pintura directamente sobre la hoja.\n" +
    "4. Dejar que extiendan, den golpecitos y tracen con un dedo o con toda la mano, nombrando los colores que se mezclan.\n" +
    "5. Dejar secar las obras en plano y lavar las manos con agua templada.",
  benefices: "Una primera experiencia de pintura muy sensorial, sin herramienta que dominar. El niño descubre los colores, sus mezclas y la huella que deja.",
  variations: "Pintar en un cristal, Mezclar dos colores para ver aparecer el tercero, Poner huellas de dedos en fila para hacer una oruga, Pintar con los pies fuera en verano",
  conseils_securite: "Pintura lavable, no tóxica y adaptada a los más pequeños: a menudo acaba en la boca. Quedarse cerca de los pequeños y limpiarles las manos antes de que se froten los ojos.",
};

export const ACT066: TraductionActivite = {
  titre: "Sellos de esponja de colores",
  materiel_texte: "esponjas, pinzas de la ropa, témpera, platos de cartón, hojas de papel",
  deroule:
    "1. Recortar de antemano las esponjas en formas sencillas: círculo, cuadrado, corazón, estrella.\n" +
    "2. Sujetar una pinza de la ropa en cada esponja a modo de mango.\n" +
    "3. Echar un poco de pintura en los platos de cartón, un color en cada plato.\n" +
    "4. Enseñar cómo mojar la esponja, escurrirla en el borde y después apoyarla en la hoja apretando.\n" +
    "5. Dejar que los niños estampen libremente, superpongan las formas y mezclen los colores.",
  benefices: "Mojar, escurrir, apoyar: cada sello exige coordinación ojo-mano y control de la presión. Ver aparecer la forma encanta a los niños.",
  variations: "Estampar con tapones o rollos de cartón, Decorar un papel de regalo, Estampar en tela con pintura textil, Rellenar una silueta dibujada de antemano",
  conseils_securite: "Esponjas nuevas y firmes: una esponja que se desmigaja deja trocitos que los pequeños se llevan a la boca, así que tírala en cuanto empiece a deshacerse. Témpera lavable y no tóxica, y lavado de manos al terminar.",
};

export const ACT067: TraductionActivite = {
  titre: "Mosaico de papeles pegados",
  materiel_texte: "papeles de colores, revistas viejas, pegamento de barra, hojas de papel grueso, pincel",
  deroule:
    "1. Preparar papeles de colores y revistas viejas.\n" +
    "2. Enseñar cómo rasgar el papel en trozos entre el pulgar y el índice.\n" +
    "3. Extender el pegamento en la hoja, o dejar que lo hagan los mayores.\n" +
    "4. Dejar que coloquen los trozos como quieran, apretándolos con la palma.\n" +
    "5. Cubrir toda la hoja, o rellenar una forma dibujada, y dejar secar.",
  benefices: "Rasgar y pegar afinan la pinza y la coordinación de ambas manos. El niño compone libremente y descubre colores y materiales.",
  variations: "Rellenar la silueta de un animal, Pegar solo papeles de un mismo color, Añadir trozos de tela o de cartón ondulado, Hacer un mural entre todos",
  conseils_securite: "",
};

export const ACT068: TraductionActivite = {
  titre: "Garabatos con música",
  materiel_texte: "papel kraft, ceras gruesas, cinta adhesiva, altavoz, músicas variadas",
  deroule:
    "1. Pegar con cinta en el suelo una hoja grande de papel kraft y dar a cada niño una o dos ceras gruesas adaptadas a manos pequeñas.\n" +
    "2. Poner una música lenta y garabatear con ellos siguiendo el ritmo: grandes círculos, olas.\n" +
    "3. Pasar a una música rápida y dibujar puntos y zigzags, y pararse cuando se para la música.\n" +
    "4. Mirar la hoja para terminar y señalar los trazos de la música lenta y los de la rápida.",
  benefices: "Une el gesto al ritmo y libera el trazo, sin modelo ni expectativas de resultado. Incluso los bebés que ya se sientan dejan ahí sus primeros trazos.",
  variations: "Dibujar con las dos manos a la vez, Garabatear en una hoja fijada a la pared a la altura de los niños, Usar ceras blandas sobre papel negro, Pintar con pincel al ritmo de la música",
  conseils_securite: "Ceras gruesas, no tóxicas y pensadas para los más pequeños. Los bebés las mordisquean: quédate a su lado y recoge enseguida los trozos rotos, que pueden atragantarles, y guarda las ceras al terminar.",
};

export const ACT069: TraductionActivite = {
  titre: "Medallones de pasta de sal",
  materiel_texte: "harina de trigo (gluten), sal fina, agua templada, ensaladera, rodillo, cortapastas, pajita, pintura, cinta",
  deroule:
    "1. Mezclar en una ensaladera dos vasos de harina, un vaso de sal fina y un vaso de agua templada.\n" +
    "2. Pedir a los niños que amasen la pasta hasta que esté lisa y no se pegue a los dedos.\n" +
    "3. Extenderla con el rodillo hasta un centímetro de grosor.\n" +
    "4. Cortar formas con el cortapastas, imprimir dibujos en ellas y hacer un agujero con la pajita.\n" +
    "5. Dejar secar varios días al aire, o hornear a baja temperatura sin los niños delante.\n" +
    "6. Pintar los medallones secos y pasarles una cinta para colgarlos.",
  benefices: "Amasar, extender y cortar fortalecen las manos y la coordinación. El niño sigue una receta paso a paso y se queda con un objeto para regalar.",
  variations: "Imprimir hojas o conchas en la pasta, Hacer cuentas grandes para ensartar, Teñir la pasta con colorante alimentario, Modelar frutas para la cocinita",
  conseils_securite: "Harina de trigo: comprobar las alergias. La pasta muy salada no se come y el horno es cosa del adulto.",
};

export const ACT070: TraductionActivite = {
  titre: "Huellas de ruedas pintadas",
  materiel_texte: "coches de plástico, témpera, platos de cartón, papel kraft, barreño, jabón",
  deroule:
    "1. Fijar en el suelo una tira grande de papel kraft con un poco de cinta adhesiva.\n" +
    "2. Echar un poco de pintura en los platos de cartón.\n" +
    "3. Enseñar cómo hacer rodar las ruedas de un coche por la pintura y luego por el papel.\n" +
    "4. Dejar que los niños tracen carreteras, curvas y cruces, y comparar las huellas de las distintas ruedas.\n" +
    "5. Meter los coches en el barreño con agua y jabón para un lavado al final de la carrera.",
  benefices: "Combina el juego de imitación y la creación gráfica. Comparar las huellas de las ruedas despierta la observación.",
  variations: "Hacer rodar pelotas de pinchos por la pintura, Trazar una carretera de cada color, Pasar un rodillo de cocina envuelto en cuerda, Pintar una ciudad alrededor de las carreteras",
  conseils_securite: "",
};

export const ACT071: TraductionActivite = {
  titre: "Pinceles de la naturaleza",
  materiel_texte: "palitos, pinzas de la ropa, témpera, bandejitas, papel kraft, cinta adhesiva, cubo",
  deroule:
    "1. Recoger con los niños, en el jardín, hojas, briznas de hierba, agujas de pino o flores marchitas.\n" +
    "2. Sujetar cada hallazgo en la punta de un palito con una pinza de la ropa para convertirlo en pincel.\n" +
    "3. Pegar con cinta una hoja grande de papel kraft en la valla, o ponerla en el suelo, y echar la témpera en las bandejitas.\n" +
    "4. Dejar que pinten con cada pincel y comparar los trazos: la hierba hace rayas finas, la hoja manchas y la flor puntos.\n" +
    "5. Aclarar los pinceles en el cubo y devolver las plantas al compost.",
  benefices: "Fabricar sus propias herramientas despierta la curiosidad por lo que ofrece la naturaleza. Cada pincel deja una huella distinta que se puede observar y comparar.",
  variations: "Hacer rodar piñas por la pintura, Estampar hojas, Pintar piedras, Pintar con una rama de lavanda",
  conseils_securite: "Recoger solo plantas conocidas, ni bayas ni setas, y lavarse las manos después. Gorro, crema solar y agua para beber cuando hace calor.",
};

export const ACT072: TraductionActivite = {
  titre: "Tizas gordas en el patio",
  materiel_texte: "tizas gruesas de colores para el suelo, cubo de agua, esponja",
  deroule:
    "1. Elegir un patio, una terraza o un camino lejos de cualquier tráfico.\n" +
    "2. Dar a cada niño unas cuantas tizas gruesas de colores.\n" +
    "3. Dejar que dibujen libremente, de rodillas o de pie, ocupando un espacio grande.\n" +
    "4. Proponer a los mayores que tracen un camino, una rayuela o la silueta de un compañero tumbado.\n" +
    "5. Borrar con la esponja mojada, o dejar que se encargue la próxima lluvia.",
  benefices: "El formato grande pone en juego todo el cuerpo y libera el gesto. Los dibujos en el suelo se convierten después en juegos de saltos o de recorrido.",
  variations: "Mojar las tizas en agua para obtener colores vivos, Dibujar el contorno de las sombras al sol, Trazar una carretera para los triciclos, Dibujar círculos para saltar",
  conseils_securite: "Ningún vehículo puede pasar por la zona de juego: cancela cerrada. Las tizas no se comen; gorro y agua para beber cuando hace buen tiempo.",
};

export const ACT073: TraductionActivite = {
  titre: "Sellos de patata",
  materiel_texte: "patatas, cuchillo, témpera, platos de cartón, hojas de papel, papel de cocina",
  deroule:
    "1. Cortar las patatas por la mitad, fuera del alcance de los niños, y tallar en relieve una forma sencilla en cada mitad: estrella, corazón, triángulo.\n" +
    "2. Secar la cara cortada con papel de cocina para que la pintura se agarre.\n" +
    "3. Echar la témpera en los platos de cartón.\n" +
    "4. Enseñar cómo mojar el sello y después apretarlo con firmeza sobre la hoja sin deslizarlo.\n" +
    "5. Dejar que los niños compongan dibujos, cenefas o ramos, cambiando de color cuando quieran.",
  benefices: "Enseña a dosificar la presión y a situar el gesto. Repetir un motivo inicia en el ritmo y en la organización del espacio.",
  variations: "Hacer una cenefa alternando dos formas, Estampar un papel de regalo, Estampar con medios pimientos, Decorar una bolsa de tela",
  conseils_securite: "El cuchillo se queda en manos del adulto y las formas se tallan antes de que lleguen los niños. Las patatas crudas no se comen.",
};

export const ACT074: TraductionActivite = {
  titre: "Mural con rodillos entre todos",
  materiel_texte: "rollo de papel kraft, rodillos de pintura pequeños, témpera, bandejitas, cinta adhesiva",
  deroule:
    "1. Fijar una tira larga de papel kraft a la pared, a una valla o al suelo, a la altura de los niños.\n" +
    "2. Echar un color de témpera en cada bandejita y dar un rodillo pequeño a cada uno.\n" +
    "3. Proponer un tema o dejar libertad: el mar, un jardín, un cielo de todos los colores.\n" +
    "4. Dejar que los niños pinten uno al lado del otro con grandes gestos, compartiendo los colores.\n" +
    "5. Mirar el mural ya seco con ellos y después colgarlo en la entrada.",
  benefices: "Los grandes gestos del brazo y el trabajo de pie desarrollan la motricidad gruesa. Crear una obra común enseña a compartir el espacio y los colores.",
  variations: "Añadir huellas de manos, Pintar con esponjas gigantes, Pegar papeles rasgados en el mural seco, Hacer un mural en cada estación",
  conseils_securite: "",
};

export const ACT075: TraductionActivite = {
  titre: "Mandala de hojas y bellotas",
  materiel_texte: "cesta, hojas secas, bellotas, castañas, piñas, ramitas, tiza",
  deroule:
    "1. Salir a dar un paseo corto por el jardín o el parque con una cesta para recoger hojas secas, bellotas, castañas, piñas y ramitas.\n" +
    "2. Dibujar con tiza un círculo grande en el suelo, o usar una bandeja redonda dentro los días de lluvia.\n" +
    "3. Colocar un primer tesoro en el centro y enseñar cómo disponer los demás alrededor, en círculos cada vez más grandes.\n" +
    "4. Dejar que cada niño añada sus hallazgos nombrando los colores, las formas y los tamaños.\n" +
    "5. Hacer una foto del mandala y después dejar que el viento y la lluvia lo deshagan.",
  benefices: "Componer con elementos naturales desarrolla el sentido de la armonía y de la repetición. El niño observa de cerca las formas y los colores del otoño.",
  variations: "Hacer un mandala de un solo color, Componer una cara o un animal con los hallazgos, Repetirlo en verano con piedras y flores, Clasificar los hallazgos por tipos antes de empezar",
  conseils_securite: "Las bellotas, las castañas y las piedrecitas pueden asfixiar a los menores de 3 años: tenerlas siempre a la vista del adulto. Ni bayas ni setas, y lavado de manos al volver.",
};

export const ACT076: TraductionActivite = {
  titre: "Puntos de color con bastoncillo",
  materiel_texte: "bastoncillos de algodón, témpera, tapas, hojas de papel, rotulador negro",
  deroule:
    "1. Dibujar con rotulador negro un contorno sencillo en cada hoja: un árbol, un caracol, un globo.\n" +
    "2. Echar algunos colores de témpera en unas tapas.\n" +
    "3. Enseñar cómo mojar el bastoncillo y apoyarlo bien recto para hacer un punto.\n" +
    "4. Dejar que rellenen el dibujo de puntos, juntos o separados, de uno o de varios colores.\n" +
    "5. Dejar secar y colgar los dibujos a la altura de los ojos.",
  benefices: "Entrena la sujeción fina de una herramienta y la precisión al puntear, un paso hacia el lápiz. Exige calma y concentración.",
  variations: "Hacer caer una lluvia de puntos bajo una nube, Decorar las alas de una mariposa con puntos simétricos, Hacer puntos cada vez más grandes, Usar un tapón para los puntos grandes",
  conseils_securite: "Un bastoncillo por niño, usado sentado: no va a la boca, ni a la nariz, ni a los oídos. Tirarlo después de usarlo.",
};

export const ACT077: TraductionActivite = {
  titre: "Un móvil para los bebés",
  materiel_texte: "aro, cordel, cartulina de colores, rotuladores, tijeras, perforadora",
  deroule:
    "1. Recortar de antemano en cartulina formas sencillas de colores contrastados: círculos, estrellas, nubes.\n" +
    "2. Dejar que los mayores las decoren con rotuladores mientras los bebés miran desde la alfombra.\n" +
    "3. Perforar cada forma y colgarla del aro con un cordel, a distintas alturas.\n" +
    "4. Colgar el móvil del techo, por encima del gimnasio de actividades y fuera del alcance de las manos.\n" +
    "5. Tumbar al bebé debajo, hacer girar suavemente el móvil y nombrar formas y colores con los mayores.",
  benefices: "El bebé sigue con la mirada las formas que giran, lo que ejercita su vista y su atención. Los mayores crean para los pequeños y se sienten orgullosos.",
  variations: "Colgar fotos de los niños del grupo, Añadir cascabeles cosidos para el sonido, Hacer un móvil en blanco y negro para los más pequeños, Cambiar las formas en cada estación",
  conseils_securite: "Móvil bien sujeto, nunca encima de una cuna ni al alcance de la mano: los cordeles suponen un riesgo de estrangulamiento. Las tijeras y la perforadora se quedan en manos del adulto.",
};

export const ACT078: TraductionActivite = {
  titre: "Fabricar maracas",
  materiel_texte: "botellas pequeñas vacías, arroz, lentejas, embudo, cinta adhesiva de colores, pegamento fuerte",
  deroule:
    "1. Preparar botellas pequeñas vacías, limpias y bien secas.\n" +
    "2. Pedir que llenen cada botella de arroz o de lentejas con el embudo, con el adulto mirando.\n" +
    "3. Cerrar el tapón, pegarlo y rodearlo de cinta adhesiva: es tarea del adulto.\n" +
    "4. Dejar que decoren las botellas con cinta adhesiva de colores.\n" +
    "5. Agitar las maracas al ritmo de una canción, fuerte y luego flojito.",
  benefices: "Fabricar su propio instrumento da ganas de hacer música. Comparar el sonido del arroz con el de las lentejas afina el oído.",
  variations: "Comparar una botella medio llena y otra casi llena, Fabricar panderos con cajas, Llenar dos vasos pegados borde con borde, Tocar un ritmo y pedir que lo repitan",
  conseils_securite: "El arroz y las lentejas se meten en la nariz y pueden asfixiar: llenado con vigilancia directa, tapones pegados y precintados con cinta por el adulto, y maracas revisadas antes de cada uso.",
};

export const ACT079: TraductionActivite = {
  titre: "Concierto de cacerolas",
  materiel_texte: "cacerolas, tapas, cucharas de madera, latas metálicas, cubo",
  deroule:
    "1. Colocar en el suelo, o fuera en la terraza, cacerolas, tapas, latas metálicas y un cubo boca abajo.\n" +
    "2. Dar a cada niño una cuchara de madera y dejar que golpee para descubrir los sonidos.\n" +
    "3. Tocar con ellos: muy flojito, luego muy fuerte, y después parar todos de golpe.\n" +
    "4. Acompañar una canción conocida marcando el ritmo.",
  benefices: "Descubren que cada objeto tiene su voz y relacionan el gesto con el sonido que produce. Los niños ejercitan la escucha y el control de su fuerza.",
  variations: "Golpear con las manos en lugar de con las cucharas, Comparar una cacerola vacía y otra llena de agua, Desfilar tocando, Frotar dos tapas como si fueran platillos",
  conseils_securite: "",
};

export const ACT080: TraductionActivite = {
  titre: "Loto de sonidos cotidianos",
  materiel_texte: "grabaciones de sonidos cotidianos, altavoz, tableros de loto sonoro",
  deroule:
    "1. Dar a cada niño un tablero de imágenes: aspiradora, perro, lluvia, teléfono, timbre.\n" +
    "2. Pedir silencio y poner un primer sonido sin decir nada.\n" +
    "3. Dejar que los niños busquen en su tablero la imagen que le corresponde y volver a escucharlo para comprobar.\n" +
    "4. Nombrar el sonido con ellos e imitarlo con la voz.\n" +
    "5. Seguir hasta encontrar todas las imágenes.",
  benefices: "El oído aprende a distinguir sonidos parecidos y a relacionarlos con una imagen y una palabra.",
  variations: "Grabar los sonidos de la casa, Escuchar los sonidos de la cocina con los ojos cerrados, Hacer adivinar sonidos producidos detrás de un biombo, Jugar al loto de los sonidos de animales",
  conseils_securite: "",
};

export const ACT081: TraductionActivite = {
  titre: "Fuerte, flojito y paramos",
  materiel_texte: "panderos, maracas, campanillas, pañuelo rojo",
  deroule:
    "1. Repartir un instrumento a cada niño y sentarse en corro.\n" +
    "2. Presentar las señales: brazos arriba, se toca fuerte; brazos abajo, se toca flojito; pañuelo rojo, todos paran.\n" +
    "3. Tocar siguiendo las señales del adulto, al principio despacio.\n" +
    "4. Cambiar de señal cada vez más deprisa y después dar a un niño el papel de director de orquesta.\n" +
    "5. Terminar con un largo silencio, con los instrumentos en el suelo, escuchando los ruidos de la habitación.",
  benefices: "Tocar fuerte, flojito o nada obliga a escuchar y a controlar el gesto. Pasar de una consigna a otra ejercita la rapidez de reacción y el respeto de una señal común.",
  variations: "Tocar deprisa o despacio según otra señal, Cantar en lugar de tocar, Alternar instrumentos de madera y de metal, Hacer sonar un solo instrumento cada vez",
  conseils_securite: "",
};

export const ACT082: TraductionActivite = {
  titre: "Nanas para relajarse",
  materiel_texte: "cancionero de nanas, cojines, lamparita de noche",
  deroule:
    "1. Bajar la luz, acomodar a los niños en cojines y coger a los bebés en brazos.\n" +
    "2. Cantar suavemente una nana conocida, como «Duérmete niño» o «Este niño tiene sueño», meciendo o acariciando la espalda.\n" +
    "3. Encadenar dos o tres nanas bajando la voz poco a poco.\n" +
    "4. Dejar un rato de silencio al final antes de retomar tranquilamente el ritmo del día.",
  benefices: "Calma y prepara para el descanso, sobre todo antes de la siesta. La voz y el ritmo lento de la nana tranquilizan al pequeño.",
  variations: "Cantar una nana en el idioma de una familia, Tararear sin letra, Acompañar el canto con un palo de lluvia, Mecer a los peluches cantando",
  conseils_securite: "Los cojines son para los niños sentados: un bebé que se duerme se acuesta boca arriba en su cuna, nunca sobre cojines, un sofá o un adulto adormilado. La lamparita y su cable, fuera de su alcance.",
};

export const ACT083: TraductionActivite = {
  titre: "Fabricar un palo de lluvia",
  materiel_texte: "tubo de cartón grueso, papel de aluminio, arroz, cinta adhesiva, papeles de colores, pegamento",
  deroule:
    "1. Cerrar un extremo del tubo con un disco de cartón y cinta adhesiva.\n" +
    "2. Arrugar una tira larga de papel de aluminio en forma de serpentina y meterla en el tubo.\n" +
    "3. Pedir que echen dos puñados de arroz y cerrar el otro extremo: el adulto lo precinta con cinta, bien firme.\n" +
    "4. Dejar que los niños decoren el palo pegando papeles de colores.\n" +
    "5. Dar la vuelta despacio al palo y escuchar cómo cae la lluvia, y después comparar con un giro rápido.",
  benefices: "El niño fabrica un instrumento y descubre la relación entre el gesto y el sonido. Escuchar caer la lluvia invita a la calma.",
  variations: "Cambiar el arroz por lentejas, Hacer un palo de lluvia transparente con una botella, Acompañar un cuento de tormenta, Tocar primero una lluvia fina y luego un chaparrón",
  conseils_securite: "Extremos cerrados y bien precintados por el adulto: el arroz nunca debe poder salir. Revisar el palo antes de cada uso.",
};

export const ACT084: TraductionActivite = {
  titre: "Jugar al corro",
  materiel_texte: "altavoz, canciones de corro",
  deroule:
    "1. Formar un círculo dándose la mano, dentro o fuera.\n" +
    "2. Cantar una canción de corro sencilla, como «Al corro de la patata» o «Que llueva, que llueva», girando despacio.\n" +
    "3. Hacer los gestos de la canción: agacharse, dar palmas, saludar.\n" +
    "4. Ir más deprisa, más despacio o cambiar de sentido según la canción.\n" +
    "5. Terminar sentados en el centro con una canción tranquila.",
  benefices: "Coordina el movimiento, el ritmo y la voz. El corro crea sentimiento de grupo y enseña a seguir un movimiento común.",
  variations: "Hacer una cadeneta en fila, Invitar a un niño al centro del corro, Girar dando saltitos, Jugar a «Juguemos en el bosque»",
  conseils_securite: "",
};

export const ACT085: TraductionActivite = {
  titre: "El xilófono de colores",
  materiel_texte: "xilófono de colores, dos baquetas, tarjetas de colores",
  deroule:
    "1. Poner el xilófono delante del niño y dejar que lo explore libremente con las baquetas.\n" +
    "2. Hacerle notar que las láminas pequeñas suenan agudo y las grandes suenan grave.\n" +
    "3. Enseñar una tarjeta de color y tocar la lámina que le corresponde.\n" +
    "4. Dejar que el niño toque los colores que se le enseñan y después pedirle que elija una tarjeta para el adulto.\n" +
    "5. Tocar una pequeña serie de dos o tres colores y pedir que la repita.",
  benefices: "Las láminas cortas y largas hacen oír el agudo y el grave, y cada color tiene su sonido. Repetir una serie ejercita la memoria y la atención.",
  variations: "Tocar una canción siguiendo tarjetas colocadas en orden, Subir y bajar toda la escala, Golpear fuerte y luego flojito, Tocar una nota cada uno por turnos",
  conseils_securite: "",
};

export const ACT086: TraductionActivite = {
  titre: "Clasificar colores en cuencos",
  materiel_texte: "cuencos de colores, bloques, pelotas, tapones grandes, pañuelos",
  deroule:
    "1. Poner tres cuencos de colores distintos: rojo, amarillo y verde.\n" +
    "2. Echar en el centro una mezcla de objetos de esos tres colores.\n" +
    "3. Enseñar cómo coger un objeto, decir su color y meterlo en el cuenco que le corresponde.\n" +
    "4. Dejar que el niño clasifique a su ritmo, comentando sin corregir demasiado pronto.\n" +
    "5. Comprobar con él al final, cuenco por cuenco, y después mezclarlo todo para volver a empezar.",
  benefices: "Enseña a reconocer y nombrar los colores y a clasificar según un criterio. Manipular los objetos afina la pinza.",
  variations: "Clasificar por forma o por tamaño, Coger los objetos con unas pinzas, Añadir un cuarto color, Clasificar los juguetes de la habitación",
  conseils_securite: "Objetos demasiado grandes para tragárselos: para los menores de 3 años, cualquier objeto que pase por un rollo de papel higiénico es demasiado pequeño.",
};

export const ACT087: TraductionActivite = {
  titre: "Puzles de encajar",
  materiel_texte: "encajables de madera con pivotes grandes, puzles de pocas piezas",
  deroule:
    "1. Elegir un encajable adecuado: tres o cuatro formas con pivotes grandes para los más pequeños y un puzle de pocas piezas para los mayores.\n" +
    "2. Sacar las piezas delante del niño y nombrarlas una a una.\n" +
    "3. Dejar que busque el hueco, gire la pieza y lo intente, animándole sin hacerlo por él.\n" +
    "4. Celebrar cada logro y después dar la vuelta al tablero para volver a empezar.",
  benefices: "Desarrolla la observación de las formas, la orientación en el espacio y la paciencia. Girar la pieza hasta que entra afina la muñeca.",
  variations: "Esconder las piezas por la habitación para encontrarlas, Asociar cada forma con un objeto de la casa, Encontrar el hueco al tacto con los ojos cerrados, Pegar una foto del niño en un cartón y cortarla en tres",
  conseils_securite: "",
};

export const ACT088: TraductionActivite = {
  titre: "Lo grande en la cesta grande",
  materiel_texte: "cesta grande, cesta pequeña, balones, pelotas, bloques, peluches",
  deroule:
    "1. Poner una al lado de la otra una cesta grande y una pequeña, y extender delante objetos de dos tamaños: un balón y una pelota, un bloque grande y uno pequeño, un peluche grande y uno pequeño.\n" +
    "2. Enseñarlo exagerando: «El balón grande va en la cesta grande y la pelota pequeña en la pequeña».\n" +
    "3. Dejar que el niño guarde a su manera diciendo grande o pequeño con cada objeto, sin corregir demasiado pronto.\n" +
    "4. Volcar las cestas y volver a empezar, o dejar que el niño vacíe y llene libremente.",
  benefices: "Un primer paso hacia la clasificación y la comparación de tamaños. Llenar y vaciar cestas encanta a los pequeños y ejercita el agarre.",
  variations: "Clasificar por colores con dos cestas, Ordenar los zapatos de los mayores y los de los pequeños, Guardar en cajas de distintos tamaños, Cantar una canción de lo grande y lo pequeño",
  conseils_securite: "",
};

export const ACT089: TraductionActivite = {
  titre: "Buscar las parejas de calcetines",
  materiel_texte: "pares de calcetines, cesto de la ropa, cuerda de tender, pinzas de la ropa",
  deroule:
    "1. Echar en el cesto una decena de pares de calcetines mezclados, de colores y dibujos variados.\n" +
    "2. Sacar un calcetín y pedir a los niños que encuentren su pareja.\n" +
    "3. Describir con ellos lo que los hace iguales: el color, las rayas, los lunares, el tamaño.\n" +
    "4. Dejar que cada niño forme parejas y las coloque una al lado de la otra.\n" +
    "5. Colgar las parejas en una cuerda de tender baja, con las pinzas, para terminar.",
  benefices: "Ejercita la observación minuciosa y la comparación. Describir los dibujos enriquece el vocabulario.",
  variations: "Separar los calcetines de los mayores y los de los pequeños, Encontrar la pareja al tacto dentro de una bolsa, Contar las parejas, Emparejar guantes o zapatillas de casa",
  conseils_securite: "",
};

export const ACT090: TraductionActivite = {
  titre: "Del más pequeño al más grande",
  materiel_texte: "cucharas, pelotas, cajas encajables, peluches de distintos tamaños",
  deroule:
    "1. Elegir cuatro o cinco objetos del mismo tipo y de distintos tamaños, por ejemplo cucharas.\n" +
    "2. Ponerlos desordenados y preguntar cuál es el más pequeño y luego el más grande.\n" +
    "3. Alinear con los niños los objetos del más pequeño al más grande, comparándolos de dos en dos.\n" +
    "4. Mezclar y dejar que un niño vuelva a hacer la fila solo.\n" +
    "5. Nombrar los tamaños: pequeño, mediano, grande, el más grande de todos.",
  benefices: "Inicia en la comparación y la seriación, bases de las matemáticas. Enriquece el vocabulario de los tamaños.",
  variations: "Ordenar a los niños del más bajo al más alto, Ordenar del más ligero al más pesado, Encontrar el cuenco de cada oso de Ricitos de Oro, Ordenar tiras de papel de distintas longitudes",
  conseils_securite: "",
};

export const ACT091: TraductionActivite = {
  titre: "¿Qué ha desaparecido?",
  materiel_texte: "bandeja, paño de cocina, cuchara, llave, pelota, lápiz, cochecito",
  deroule:
    "1. Poner en la bandeja cuatro objetos conocidos y nombrarlos con los niños.\n" +
    "2. Dejar que miren la bandeja unos instantes en silencio.\n" +
    "3. Tapar la bandeja con el paño y quitar un objeto sin que se note.\n" +
    "4. Destapar la bandeja y preguntar: «¿Qué ha desaparecido?».\n" +
    "5. Añadir un objeto en cada ronda, o dejar que un niño sea el que esconde.",
  benefices: "Entrena la memoria visual y la atención. Nombrar los objetos enriquece el vocabulario.",
  variations: "Añadir un objeto en lugar de quitarlo, Cambiar dos objetos de sitio, Jugar con imágenes, Pedir que describan el objeto desaparecido sin nombrarlo",
  conseils_securite: "",
};

export const ACT092: TraductionActivite = {
  titre: "Objetos que van juntos",
  materiel_texte: "cesta, cuchara, cuenco, cepillo de dientes, vaso, calcetín, zapato, lápiz, libreta",
  deroule:
    "1. Mezclar en la cesta objetos de uso diario que van por parejas: cuchara y cuenco, cepillo de dientes y vaso, calcetín y zapato, lápiz y libreta.\n" +
    "2. Sacar un objeto, nombrarlo y preguntar: «¿Con qué va?».\n" +
    "3. Dejar que el niño busque su compañero y ponga los dos objetos juntos, imitando el uso si hace falta: se come con la cuchara en el cuenco.\n" +
    "4. Cuando estén hechas todas las parejas, mezclarlas y dejar que el niño vuelva a empezar solo.",
  benefices: "Asociar los objetos según su uso es una primera forma de razonamiento. Las palabras y los gestos cotidianos se asientan jugando.",
  variations: "Emparejar cada animal con su cría en imágenes, Encontrar la tapa de cada caja, Meter un intruso para descubrirlo, Asociar cada objeto con su habitación de la casa",
  conseils_securite: "",
};

export const ACT093: TraductionActivite = {
  titre: "Círculos, cuadrados y triángulos",
  materiel_texte: "formas recortadas en cartón, bolsa de tela",
  deroule:
    "1. Recortar de antemano círculos, cuadrados y triángulos en cartón de colores.\n" +
    "2. Presentar cada forma nombrándola y siguiendo su contorno con el dedo: el círculo rueda, el cuadrado tiene cuatro esquinas.\n" +
    "3. Mezclar las formas y pedir que encuentren todos los círculos y después todos los triángulos.\n" +
    "4. Buscar en la habitación objetos con la misma forma: un plato redondo, una ventana cuadrada.\n" +
    "5. Proponer a los mayores que saquen una forma de la bolsa y la reconozcan al tacto.",
  benefices: "Inicia en el reconocimiento y el vocabulario de las formas. Relacionar las formas con los objetos cotidianos afianza la noción.",
  variations: "Componer una casa o un muñeco con las formas, Clasificar por forma y por color a la vez, Dibujar las formas con tiza en el suelo y saltar dentro, Jugar al loto de las formas",
  conseils_securite: "",
};

export const ACT094: TraductionActivite = {
  titre: "Búsqueda del tesoro en el jardín",
  materiel_texte: "cestas, tarjetas con imágenes de los tesoros, tampón de tinta",
  deroule:
    "1. Preparar para cada niño una tarjeta con tres a cinco imágenes de tesoros: una hoja, una piedra, una piña, una pluma, una flor.\n" +
    "2. Dar una cesta a cada uno y delimitar la zona de búsqueda, en el jardín o dentro de casa si llueve.\n" +
    "3. Dejar que busquen, ayudando a los más pequeños con descripciones de lo que ven.\n" +
    "4. Sellar en la tarjeta cada imagen encontrada.\n" +
    "5. Reunir los hallazgos, compararlos y nombrarlos antes de devolverlos al jardín.",
  benefices: "Agudiza la observación y el vocabulario de la naturaleza. Buscar a partir de una lista en imágenes inicia en la lectura de consignas.",
  variations: "Búsqueda de colores: encontrar algo rojo, Búsqueda de texturas suaves o que pinchan, Esconder objetos en casa cuando llueve, Hacer fotos de los hallazgos",
  conseils_securite: "Delimitar la zona y tener a todos los niños a la vista. Ni bayas, ni setas, ni piedrecitas a la boca, y lavado de manos al volver.",
};

export const ACT095: TraductionActivite = {
  titre: "Bichitos bajo la lupa",
  materiel_texte: "lupas, bote lupa, palita, libro de imágenes de bichitos",
  deroule:
    "1. Levantar con los niños una piedra, un tronco o un montón de hojas secas en el jardín.\n" +
    "2. Observar lo que se esconde debajo: cochinillas, hormigas, lombrices, caracoles.\n" +
    "3. Meter con cuidado un bichito en el bote lupa con ayuda de la palita para observarlo de cerca.\n" +
    "4. Contar sus patas, mirar cómo se mueve y buscar su nombre en el libro de imágenes.\n" +
    "5. Devolver el bichito al sitio donde se encontró y volver a poner la piedra con cuidado.",
  benefices: "Despierta la curiosidad científica y el respeto por los seres vivos. Enriquece el vocabulario de la naturaleza y del cuerpo de los animales.",
  variations: "Dibujar el bichito observado, Seguir el rastro de un caracol, Montar un hotel de insectos, Observar las hormigas alrededor de una miga de pan",
  conseils_securite: "No tocar avispas, abejas, orugas procesionarias ni arañas: es el adulto quien manipula los bichitos. Lavado de manos después de la actividad y gorro al sol.",
};

export const ACT096: TraductionActivite = {
  titre: "Regar las plantas de casa",
  materiel_texte: "regadera pequeña, plantas en maceta, esponja",
  deroule:
    "1. Llenar la regadera pequeña hasta un tercio y enseñar cómo sujetarla con las dos manos, una en el asa y la otra bajo el pitorro.\n" +
    "2. Ir con el niño a tocar la tierra de las plantas: si está seca, tiene sed; si está húmeda, no necesita nada.\n" +
    "3. Dejar que vierta el agua despacio al pie de cada planta que tiene sed.\n" +
    "4. Secar con él con la esponja lo que se ha derramado y guardar la regadera en su sitio.",
  benefices: "Dosificar el chorrito de agua exige un verdadero control de la muñeca. Cuidar de una planta da responsabilidad y hace observar cómo crecen los seres vivos.",
  variations: "Seguir un calendario de riego en imágenes, Regar el huerto o las jardineras fuera, Pulverizar las hojas, Comparar una planta regada y otra olvidada",
  conseils_securite: "Dejar al alcance de los niños solo plantas no tóxicas y comprobar que ninguna maceta pesada pueda volcar. Secar el agua derramada, que hace resbalar.",
};

export const ACT097: TraductionActivite = {
  titre: "Un comedero para pájaros",
  materiel_texte: "vasitos de yogur vacíos, grasa vegetal, mezcla de semillas sin cacahuete, cordel, palitos, ensaladera, cuchara",
  deroule:
    "1. Hacer un agujero en el fondo de cada vasito de yogur, fuera del alcance de los niños, y pasar por él un cordel atado a un palito.\n" +
    "2. Derretir la grasa vegetal a fuego lento, lejos de los niños, y dejar que se temple.\n" +
    "3. Dejar que los niños mezclen las semillas y la grasa templada con la cuchara en la ensaladera.\n" +
    "4. Llenar los vasitos con la mezcla, apretar y dejar que se endurezca en un sitio fresco.\n" +
    "5. Colgar los vasitos, con la abertura hacia abajo, de una rama que se vea desde la ventana y observar a los visitantes los días siguientes.",
  benefices: "Da a conocer los pájaros del invierno y los cuidados que se les pueden dar. Mezclar y apretar ejercitan las manos, y la observación desde la ventana dura semanas.",
  variations: "Ensartar rodajas de manzana en un cordel, Llevar un cuaderno de los pájaros vistos con gomets, Rellenar piñas con grasa y semillas, Poner un platito de agua para los pájaros",
  conseils_securite: "Grasa derretida y manipulada solo por el adulto, y mezcla templada antes de dársela a los niños. Elegir semillas sin cacahuete, lavarse las manos después y dar de comer a los pájaros solo en invierno.",
};

export const ACT098: TraductionActivite = {
  titre: "Los sonidos de fuera",
  materiel_texte: "manta, libro de imágenes de sonidos de la naturaleza",
  deroule:
    "1. Sentarse en el jardín sobre una manta, o en el salón con la puerta del jardín abierta, y pedir silencio.\n" +
    "2. Cerrar los ojos con los niños y escuchar un buen rato.\n" +
    "3. Preguntar a cada uno qué ha oído: un pájaro, el viento en los árboles, un coche, un perro.\n" +
    "4. Imitar cada sonido con la voz y buscarlo en el libro de imágenes.\n" +
    "5. Volver a empezar levantando la mano con cada sonido nuevo, o contando los sonidos con los dedos.",
  benefices: "Agudiza la escucha y la atención, y enseña a disfrutar de un momento de calma. Nombrar los sonidos de fuera enriquece el vocabulario de la naturaleza.",
  variations: "Escuchar por la mañana y por la tarde y comparar, Grabar los sonidos para volver a escucharlos, Escuchar la lluvia bajo un techado, Hacer un sonido de la naturaleza para que lo adivinen",
  conseils_securite: "",
};

export const ACT099: TraductionActivite = {
  titre: "La paleta de colores del jardín",
  materiel_texte: "tiras de cartón, plástico adhesivo transparente, cinta adhesiva, rotuladores, cesta",
  deroule:
    "1. Preparar para cada niño una tira de cartón: dibujar con rotulador una fila de círculos de colores (verde, amarillo, rojo y marrón) y pegar justo debajo una tira de plástico adhesivo con la cara que pega hacia arriba.\n" +
    "2. Salir de paseo por el jardín o por el barrio y buscar un elemento natural de cada color.\n" +
    "3. Pegar cada hallazgo debajo del círculo de su color: una brizna de hierba, un pétalo, una hoja, un trozo de corteza.\n" +
    "4. Pararse a observar y nombrar los matices: verde claro, verde oscuro, amarillo dorado.\n" +
    "5. Comparar las paletas al volver y colgarlas.",
  benefices: "Agudiza la mirada sobre los colores de la naturaleza y sus matices. Asociar cada hallazgo a un color ejercita la clasificación.",
  variations: "Buscar solo verdes distintos, Repetir la paleta en cada estación, Componer un arcoíris entre todos, Fotografiar cada color encontrado",
  conseils_securite: "Recoger solo lo que está caído o abunda, nunca bayas ni setas. Llevar a los niños de la mano por la acera y lavarse las manos al volver.",
};

export const ACT100: TraductionActivite = {
  titre: "¿Qué tiempo hace hoy?",
  materiel_texte: "rueda del tiempo de cartón, pinza de la ropa, oso de peluche, ropa de muñeca",
  deroule:
    "1. Fabricar una rueda del tiempo de cartón con imágenes: sol, nubes, lluvia, viento, nieve.\n" +
    "2. Cada mañana, mirar el cielo por la ventana con los niños, o salir un minuto a la puerta para notar el aire.\n" +
    "3. Preguntar: ¿hace calor o frío? ¿hace viento? ¿está mojado el suelo?\n" +
    "4. Dejar que un niño ponga la pinza en la imagen correcta.\n" +
    "5. Vestir al oso según el tiempo que hace: gorro de lana, chubasquero o gorra para el sol.",
  benefices: "Observar el tiempo cada día ayuda a descubrir lo que se repite y lo que cambia. Relacionar el tiempo con la ropa prepara al niño para vestirse solo según la estación.",
  variations: "Llevar un calendario del tiempo de la semana, Medir la lluvia en un bote graduado, Observar la forma de las nubes, Cantar una canción de la lluvia o del sol",
  conseils_securite: "No mirar nunca el sol de frente, ni siquiera un momento. Salir a la puerta solo con el adulto y nunca por el lado de la calle.",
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
