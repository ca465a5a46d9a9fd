import type { TraductionActivite } from "./types";

// Spanish texts of the booklet activities, laid over the French records by id.
// Variations are split on "," here, so none of them holds a ";".

export const ACT101: TraductionActivite = {
  titre: "Pompas de jabón",
  materiel_texte: "Bote de pompas con su varita",
  deroule:
    "1. Colocar a los niños sentados o de pie frente al adulto, de espaldas al viento si se está fuera.\n" +
    "2. Soplar suavemente una primera tanda de pompas por encima de los niños y mirar cómo bajan.\n" +
    "3. Invitar a los niños a seguir las pompas con la mirada, a alargar la mano y a explotarlas con la punta del dedo.\n" +
    "4. Soplar más alto o más lejos para que los que ya andan se desplacen, se pongan de puntillas o den palmas.\n" +
    "5. Proponer a los mayores que soplen ellos mismos, con la varita sujeta por el adulto, enseñándoles a soplar sin aspirar.",
  benefices: "Seguir una pompa con la mirada y atraparla ejercitan el seguimiento visual y la coordinación ojo-mano. Las pompas cautivan incluso a los más pequeños y calman a un grupo alterado.",
  variations: "Explotar las pompas con el pie o con el codo, Contar las pompas atrapadas, Soplar pompas gigantes con un aro de alambre forrado",
  conseils_securite: "Mantener el bote fuera de su alcance: el líquido de las pompas no se bebe y pica en los ojos. Secar el suelo, que se vuelve resbaladizo, y aclarar con agua limpia el ojo que haya recibido líquido.",
};

export const ACT102: TraductionActivite = {
  titre: "Tarjetas en blanco y negro",
  materiel_texte: "Tarjetas en blanco y negro, manta de juego",
  deroule:
    "1. Tumbar al bebé boca arriba o boca abajo sobre la manta de juego, en un momento en que esté bien despierto y relajado.\n" +
    "2. Enseñarle una tarjeta de alto contraste (cuadros, espiral, cara estilizada) a unos 25 cm de los ojos, hablándole con suavidad.\n" +
    "3. Mover despacio la tarjeta de izquierda a derecha, observar si la sigue con la mirada y hacer una pausa.\n" +
    "4. Cambiar de tarjeta cuando aparte la mirada y parar en cuanto bostece, llore o gire la cabeza.",
  benefices: "Los dibujos en blanco y negro son los que mejor distingue el bebé pequeño: captan su atención y ejercitan el seguimiento visual. Es también un rato de intercambio a solas con el adulto.",
  variations: "Dibujar las tarjetas con rotulador negro sobre cartulina blanca, Poner una tarjeta de pie delante de él mientras está boca abajo, Pasar a tarjetas rojas y negras hacia los 4 meses",
  conseils_securite: "Tarjetas plastificadas con las esquinas redondeadas y nunca al alcance de la boca del bebé sin vigilancia. Sesiones cortas: respetar las señales de cansancio.",
};

export const ACT103: TraductionActivite = {
  titre: "Masaje de los piececitos",
  materiel_texte: "Aceite vegetal, toalla, cambiador",
  deroule:
    "1. Elegir un momento tranquilo, lejos de las tomas, en una habitación bien caldeada, y lavarse las manos.\n" +
    "2. Tumbar al bebé boca arriba sobre una toalla suave y quitarle los calcetines y el pantalón anunciándole cada gesto.\n" +
    "3. Calentar una gota de aceite en las propias manos y masajear despacio el pie, del talón a los dedos, presionando suavemente.\n" +
    "4. Hacer rodar cada dedito entre dos dedos canturreando y pasar al otro pie.\n" +
    "5. Parar en cuanto el bebé se ponga tenso o se aparte, vestirlo y prolongar el momento con unos mimos.",
  benefices: "El contacto suave y envolvente calma al bebé y refuerza su confianza en el adulto. También le ayuda a descubrir sus pies, una parte del cuerpo que apenas ve.",
  variations: "Masajear las manos de la misma manera, Masajear por encima de la ropa sin aceite, Acompañar cada dedito con una pequeña retahíla",
  conseils_securite: "Contar con el permiso de la familia y elegir el aceite con ella: nada de aceites esenciales ni de aceite de almendras o de cacahuete, que pueden favorecer las alergias. No masajear nunca a un bebé enfermo, con fiebre o con la piel dañada.",
};

export const ACT104: TraductionActivite = {
  titre: "Balbuceos cara a cara",
  materiel_texte: "Cojín de lactancia, manta de juego",
  deroule:
    "1. Colocar al bebé tumbado sobre la manta o recostado en un cojín de lactancia, con su cara a unos treinta centímetros de la del adulto.\n" +
    "2. Esperar a que mire y hablarle despacio, con voz cantarina y gestos bien marcados.\n" +
    "3. Cuando haga gorgoritos, contestarle imitando sus sonidos y callarse para devolverle la palabra, como en una conversación de verdad.\n" +
    "4. Poner palabras a lo que hace («¡Me sacas la lengua!») y parar cuando aparte la mirada.",
  benefices: "Estos primeros turnos de palabra sientan las bases de la comunicación y del lenguaje. Sentirse escuchado e imitado refuerza la confianza del bebé.",
  variations: "Jugar al mismo diálogo mientras se le cambia el pañal, Mirarse los dos en un espejo irrompible, Sacar la lengua o abrir mucho la boca y esperar a que imite",
  conseils_securite: "No dejar nunca a un bebé solo ni dormido en un cojín de lactancia: puede resbalar dentro y asfixiarse.",
};

export const ACT105: TraductionActivite = {
  titre: "Boca abajo frente al espejo",
  materiel_texte: "Espejo irrompible, manta de juego, toalla",
  deroule:
    "1. Poner al bebé despierto boca abajo sobre una superficie firme, con una toalla enrollada bajo el pecho si la necesita.\n" +
    "2. Colocar un espejo irrompible de pie delante de él, a la altura de sus ojos.\n" +
    "3. Tumbarse frente a él, hablarle y dar golpecitos en el espejo para invitarle a levantar la cabeza.\n" +
    "4. Animar cada esfuerzo y ponerlo boca arriba en cuanto llore o apoye la cabeza.\n" +
    "5. Repetir unos minutos varias veces al día, alargando poco a poco el tiempo.",
  benefices: "El tiempo boca abajo fortalece la nuca, la espalda y los brazos, y prepara el volteo, la sedestación y el gateo. El espejo le da un buen motivo para levantar la cabeza.",
  variations: "Poner al bebé boca abajo sobre el pecho del adulto tumbado, Cambiar el espejo por un sonajero de colores que suena, Variar las telas bajo sus manos",
  conseils_securite: "Solo cuando el bebé está despierto y a la vista del adulto. Si se duerme, ponerlo boca arriba: un bebé duerme siempre boca arriba.",
};

export const ACT106: TraductionActivite = {
  titre: "Cesto de los tesoros",
  materiel_texte: "Cesto bajo, cuchara de madera, batidor de varillas, pelota de lana, esponja, cepillo, piña",
  deroule:
    "1. Llenar un cesto bajo y resistente con una docena de objetos cotidianos de materiales variados: cuchara de madera, batidor pequeño, pelota de lana, esponja natural, cepillo, piña grande.\n" +
    "2. Sentar al bebé bien apoyado junto al cesto, con un cojín en la espalda si todavía no se sostiene bien sentado.\n" +
    "3. Colocarse muy cerca, en silencio y atento, y dejar que elija, se lleve a la boca, golpee y compare sin intervenir.\n" +
    "4. Responder a sus miradas y nombrar el objeto que le enseña, sin interrumpir su exploración.\n" +
    "5. Lavar los objetos después de la sesión y cambiar algunos cada semana.",
  benefices: "Explorar libremente objetos reales de formas, pesos y materiales distintos alimenta todos los sentidos y la concentración. El bebé elige, decide y descubre a su ritmo.",
  variations: "Preparar un cesto de un solo material: todo de madera o todo de metal, Añadir objetos que hacen ruido, Ofrecer un cesto a dos bebés sentados frente a frente",
  conseils_securite: "Revisar cada objeto: más grande que el puño del bebé, sin piezas pequeñas, astillas, bordes cortantes ni cordeles. El adulto se queda siempre al lado, aunque no intervenga.",
};

export const ACT107: TraductionActivite = {
  titre: "Botellas para agitar",
  materiel_texte: "Botellas de plástico, purpurina, cuentas, arroz, pegamento extrafuerte, cinta adhesiva",
  deroule:
    "1. Llenar de antemano varias botellas pequeñas transparentes: una con agua y purpurina, una con arroz, una con cuentas, una con agua de color y aceite.\n" +
    "2. Pegar cada tapón con pegamento extrafuerte y rodearlo con cinta adhesiva gruesa.\n" +
    "3. Dejar las botellas en el suelo cerca de los bebés sentados o boca abajo, y dejar que las cojan y las hagan rodar.\n" +
    "4. Agitar una botella cerca del niño para que oiga el ruido o vea girar la purpurina y dársela.\n" +
    "5. Dejarle jugar libremente observando cuáles prefiere y revisar los tapones al final.",
  benefices: "Agitar, hacer rodar y mirar lo que se mueve dentro desarrollan la prensión, la atención y el descubrimiento de causa y efecto. Cada botella ofrece un sonido y un movimiento distintos.",
  variations: "Llenar una botella de agua y botones grandes que bajan despacio, Comparar una botella llena y una vacía, Buscar con los mayores las dos botellas que suenan igual",
  conseils_securite: "Tapones pegados y rodeados de cinta, revisados antes de cada sesión: el contenido no debe poder salir nunca. Retirar cualquier botella rajada o mordisqueada.",
};

export const ACT108: TraductionActivite = {
  titre: "Cucú-tras con el pañuelo",
  materiel_texte: "Pañuelo, peluche",
  deroule:
    "1. Sentarse frente al bebé con un pañuelo ligero en la mano y captar su mirada.\n" +
    "2. Taparse la cara con el pañuelo preguntando «¿Dónde estoy?», esperar un momento y bajarlo de golpe: «¡Cucú-tras!».\n" +
    "3. Esconder después su peluche bajo el pañuelo, delante de él, y animarle a encontrarlo tirando de la tela.\n" +
    "4. Terminar poniéndole el pañuelo sobre la cabeza para que se lo quite él mismo y reaparezca, para su gran alegría.",
  benefices: "Ver desaparecer y reaparecer una cara o un juguete ayuda al bebé a entender que algo sigue existiendo aunque no lo vea. Este descubrimiento le ayuda también a vivir las separaciones.",
  variations: "Esconderse detrás de un mueble o de una puerta, Esconder el peluche bajo uno de dos pañuelos, Hacer reaparecer el peluche al son de una cancioncita",
  conseils_securite: "Pañuelo ligero y transpirable, nunca dejado sobre la cara: el niño debe poder quitárselo solo con un gesto. Guardar el pañuelo después del juego.",
};

export const ACT109: TraductionActivite = {
  titre: "Túnel a gatas",
  materiel_texte: "Túnel de tela, cojines, pelota",
  deroule:
    "1. Desplegar un túnel de tela sobre una alfombra y calzar sus dos extremos con cojines.\n" +
    "2. Ponerse en el otro extremo, mirar al niño por la abertura y llamarle.\n" +
    "3. Hacer rodar una pelota por el túnel para que le entren ganas de ir a buscarla a gatas.\n" +
    "4. Recibirle a la salida con ánimos y dejar que vuelva a empezar en un sentido o en el otro.\n" +
    "5. Si el niño duda, acortar el túnel plegándolo o cambiarlo por una sábana extendida sobre dos sillas.",
  benefices: "Gatear por un espacio cerrado refuerza el gateo, la coordinación de brazos y piernas y la percepción del propio cuerpo en el espacio. Salir del túnel y encontrarse con el adulto da seguridad y divierte.",
  variations: "Añadir cojines que superar a la salida, Esconder un peluche en medio del túnel, Hacer un túnel de cajas de cartón abiertas por los dos lados",
  conseils_securite: "Túnel estable sobre un suelo blando y sin varillas que sobresalgan. Un solo niño a la vez dentro del túnel y las dos aberturas siempre a la vista.",
};

export const ACT110: TraductionActivite = {
  titre: "La pelota que rueda hacia ti",
  materiel_texte: "Pelota blanda",
  deroule:
    "1. Sentarse en el suelo frente al niño con las piernas abiertas formando un pasillo, también él sentado con las piernas abiertas.\n" +
    "2. Hacer rodar suavemente una pelota grande y blanda hacia él diciendo su nombre.\n" +
    "3. Animarle a pararla con las manos y a devolverla empujando con las dos manos.\n" +
    "4. Ampliar el corro a otros niños: se dice el nombre de aquel a quien se lanza la pelota.\n" +
    "5. Con los que ya andan, hacer rodar la pelota un poco más lejos y dejar que corran tras ella.",
  benefices: "Parar y devolver la pelota desarrollan la coordinación de las dos manos, la atención y el equilibrio al estar sentado. Esperar su turno y decir los nombres hacen nacer un verdadero juego en grupo.",
  variations: "Hacer rodar la pelota por una tabla inclinada, Jugar con una pelota con cascabel, Devolverla con el pie con los mayores",
  conseils_securite: "Pelota ligera y blanda, demasiado grande para caber en la boca. Fuera, jugar lejos de la calle y de cualquier zona con agua.",
};

export const ACT111: TraductionActivite = {
  titre: "Caja con ranura y tapas",
  materiel_texte: "Caja con tapa, tapas de tarros, cúter, cinta adhesiva",
  deroule:
    "1. Fuera de la vista de los niños, cortar con el cúter una ranura en la tapa de plástico de una caja vacía y forrar los bordes con cinta adhesiva.\n" +
    "2. Reunir una decena de tapas de tarro grandes o fichas de madera bastante anchas.\n" +
    "3. Enseñar despacio cómo meter una tapa por la ranura y escuchar el ruido que hace al caer.\n" +
    "4. Dejar que el niño lo intente, que gire la tapa para encontrar la posición correcta, y animarle sin hacerlo por él.\n" +
    "5. Abrir la caja para recuperarlo todo, contar las tapas y volver a empezar.",
  benefices: "Orientar un objeto para hacerlo pasar por una ranura ejercita la precisión, el giro de la muñeca y la coordinación ojo-mano. El ruido al caer premia cada logro.",
  variations: "Recortar un agujero redondo para pelotas, Meter naipes por una ranura más fina, Dibujar en la caja una cara que se come las tapas",
  conseils_securite: "Objetos demasiado grandes para pasar por un tubo de papel higiénico y bordes de la ranura revisados antes de cada sesión. El cúter queda fuera de su alcance.",
};

export const ACT112: TraductionActivite = {
  titre: "Torre de vasos para derribar",
  materiel_texte: "Vasos apilables",
  deroule:
    "1. Poner delante del niño una serie de vasos apilables de distintos tamaños.\n" +
    "2. Construir ante sus ojos una torre apilando los vasos boca abajo, del más grande al más pequeño.\n" +
    "3. Dejar que la derribe de un manotazo y reírse con él de la caída.\n" +
    "4. Invitarle después a apilar él, o a meter los vasos unos dentro de otros buscando el orden correcto.\n" +
    "5. Nombrar los tamaños durante el juego: «el grande, el pequeño, más pequeño todavía».",
  benefices: "Apilar y encajar hacen descubrir el tamaño, el orden y el equilibrio. Derribar y volver a construir enseña a empezar de nuevo sin desanimarse.",
  variations: "Esconder un juguete debajo de uno de los vasos, Llenar los vasos de agua fuera, Apilar cajas de distintos tamaños",
  conseils_securite: "Vasos sin grietas ni bordes rotos. Despejar el espacio alrededor para que la torre caiga sobre una alfombra.",
};

export const ACT113: TraductionActivite = {
  titre: "Pintura en bolsa cerrada",
  materiel_texte: "Bolsas de congelación con cierre zip, témpera, cinta adhesiva, hoja de papel",
  deroule:
    "1. Echar en una bolsa de congelación con cierre zip unas cucharadas de témpera de dos o tres colores, bien separadas.\n" +
    "2. Sacar el aire, cerrar la bolsa y reforzar el cierre con cinta adhesiva ancha.\n" +
    "3. Fijar la bolsa plana sobre una hoja blanca, en el suelo o en una mesa baja, con cinta por los cuatro lados.\n" +
    "4. Dejar que el niño apriete, dé golpecitos y extienda la pintura con el dedo o con la palma, y vea cómo se mezclan los colores.\n" +
    "5. Nombrar los colores que aparecen y los trazos que dibuja, y cambiar de bolsa para probar otros colores.",
  benefices: "El pequeño descubre la pintura, sus colores y sus mezclas sin mancharse ni llevársela a la boca. Apretar y extender con el dedo trabajan la mano y la coordinación.",
  variations: "Pegar la bolsa en un cristal para ver la luz a través, Añadir gomina para una textura más espesa, Meter purpurina gruesa en la pintura",
  conseils_securite: "Comprobar la resistencia de la bolsa antes y durante el juego y retirar cualquier bolsa agujereada o mordida. No dejar nunca una bolsa de plástico al alcance de un niño: riesgo de asfixia.",
};

export const ACT114: TraductionActivite = {
  titre: "Ceras gordas en papel grande",
  materiel_texte: "Papel kraft, ceras, cinta adhesiva",
  deroule:
    "1. Fijar al suelo una hoja grande de papel kraft con cinta adhesiva para que no se mueva bajo las manos.\n" +
    "2. Poner en una caja ceras gruesas, fáciles de agarrar con toda la mano.\n" +
    "3. Enseñar un gesto (una raya, un círculo, puntos) y dejar que el niño garabatee libremente, sentado o de rodillas.\n" +
    "4. Comentar sus trazos sin intentar que dibuje algo concreto: «¡Oh, una raya grande que sube!».\n" +
    "5. Poner la fecha en la hoja, escribir los nombres junto a los garabatos y colgarla a la altura de los niños.",
  benefices: "El garabato es la primera etapa del dibujo y de la escritura: ejercita la forma de coger la cera, la amplitud del gesto y el descubrimiento del trazo. Dibujar varios en la misma hoja crea intercambios.",
  variations: "Pegar la hoja en la pared para dibujar de pie, Dibujar con una música lenta y luego rápida, Cambiar las ceras por tizas gruesas fuera",
  conseils_securite: "Ceras no tóxicas, sin trozos rotos al alcance de la boca. Vigilar a los niños que mordisquean las ceras.",
};

export const ACT115: TraductionActivite = {
  titre: "Sémola para trasvasar",
  materiel_texte: "Sémola de trigo (gluten), cubeta, cucharas, embudo, vasos, colador, sábana",
  deroule:
    "1. Extender una sábana en el suelo y poner en el centro una cubeta grande con dos o tres kilos de sémola fina de trigo.\n" +
    "2. Colocar alrededor cucharas, vasos, un embudo y un colador, y algunas figuritas para enterrar.\n" +
    "3. Dejar que el niño meta las manos, deje caer la sémola entre los dedos y llene y vacíe los vasos.\n" +
    "4. Enseñar cómo echar por el embudo o agitar el colador y dejar que experimente solo.\n" +
    "5. Recogerlo todo al final con recogedor y escobilla y guardar la sémola en una caja cerrada para la próxima vez.",
  benefices: "El grano fino que se escurre entre los dedos ofrece una sensación relajante, y los trasvases ejercitan la precisión. Llenar y vaciar hacen descubrir lo lleno y lo vacío.",
  variations: "Cambiar la sémola por copos de avena, Esconder animales para encontrarlos, Trazar carreteras para camiones pequeños",
  conseils_securite: "La sémola lleva gluten: comprobar las alergias y la intolerancia al gluten. Quedarse al lado de los niños, que pueden llevársela a la boca o a los ojos, y no ofrecerla a los bebés que se lo meten todo en la boca.",
};

export const ACT116: TraductionActivite = {
  titre: "Plastilina casera",
  materiel_texte: "Harina de trigo (gluten), sal fina, aceite, colorante alimentario, bol grande, rodillos, cortapastas",
  deroule:
    "1. Echar en un bol grande dos vasos de harina y un vaso de sal fina y dejar que los niños mezclen con la cuchara.\n" +
    "2. Añadir una cucharada de aceite y después, poco a poco, un vaso de agua teñida con colorante alimentario.\n" +
    "3. Amasar por turnos a manos llenas hasta conseguir una bola blanda que ya no se pegue.\n" +
    "4. Repartir la masa y ofrecer rodillos, cortapastas y tapones para aplastar, cortar y hacer churros y bolas.\n" +
    "5. Guardar la masa unos días en una caja cerrada en la nevera.",
  benefices: "Amasar, hacer rodar y aplastar fortalecen los músculos de la mano y de los dedos. Fabricar su propia masa muestra cómo se transforman unos ingredientes.",
  variations: "Perfumar la masa con canela, Hacer dos colores y mezclarlos, Marcar hojas o conchas en la masa",
  conseils_securite: "La masa lleva harina de trigo (gluten) y mucha sal: no se come. Comprobar las alergias y vigilar a los niños que se la llevan a la boca.",
};

export const ACT117: TraductionActivite = {
  titre: "Pinzas en la caja",
  materiel_texte: "Pinzas de la ropa de madera, caja de cartón, cuenco",
  deroule:
    "1. Poner delante del niño una caja de cartón de borde grueso y un cuenco de pinzas de la ropa de madera, mejor con muelle blando.\n" +
    "2. Enseñar despacio cómo abrir la pinza entre el pulgar y el índice y engancharla en el borde de la caja.\n" +
    "3. Dejar que el niño enganche todas las pinzas alrededor de la caja, ayudándole al principio si le cuesta.\n" +
    "4. Quitarlas después una a una y volver a echarlas en el cuenco.\n" +
    "5. Con los más hábiles, enganchar cada pinza sobre una franja pintada de su mismo color.",
  benefices: "Abrir una pinza de muelle fortalece la pinza del pulgar y el índice, imprescindible más adelante para coger un lápiz. La actividad pide concentración y constancia.",
  variations: "Colgar pañuelos en un tendedero bajo, Hacer los rayos de un sol alrededor de un plato de cartón, Contar las pinzas enganchadas",
  conseils_securite: "Revisar los muelles, que pueden soltarse y tragarse, y enseñar cómo coger la pinza para no pellizcarse los dedos.",
};

export const ACT118: TraductionActivite = {
  titre: "Cuentas gordas para ensartar",
  materiel_texte: "Cuentas de madera, cordones con punta rígida, cesta",
  deroule:
    "1. Ofrecer una cesta de cuentas de madera grandes y cordones con punta rígida, con una cuenta ya atada en el otro extremo.\n" +
    "2. Enseñar cómo sujetar la cuenta con una mano y empujar con la otra la punta rígida del cordón por el agujero.\n" +
    "3. Dejar que el niño ensarte a su ritmo, tirando del cordón para que la cuenta se deslice.\n" +
    "4. Nombrar los colores y las formas y proponer a los mayores seguir una serie sencilla: rojo, amarillo, rojo, amarillo.\n" +
    "5. Deshacer el collar al final contando las cuentas que vuelven a la cesta.",
  benefices: "Meter el cordón en la cuenta y deslizarla obliga a las dos manos a trabajar juntas, una habilidad útil para vestirse y para dibujar. Seguir una serie despierta la lógica.",
  variations: "Ensartar tubos de cartón con los más pequeños, Ensartar las cuentas en una varilla rígida clavada de pie, Hacer un collar para el peluche",
  conseils_securite: "Cuentas de más de 4 cm con los menores de 3 años, contadas antes y después del juego. Un cordón nunca se queda alrededor del cuello.",
};

export const ACT119: TraductionActivite = {
  titre: "Libro de animales de la granja",
  materiel_texte: "Libro de cartón de imágenes, figuritas de animales de la granja",
  deroule:
    "1. Sentarse junto al niño con un libro de cartón de animales de la granja y algunas figuritas de esos mismos animales.\n" +
    "2. Pasar las páginas con él, nombrar cada animal e imitar su sonido: la vaca hace «muuu», la oveja «beee».\n" +
    "3. Darle la figurita que corresponde e invitarle a ponerla sobre la imagen correcta, a señalarla o a hacer el sonido.\n" +
    "4. Cambiar los papeles: preguntar «¿Dónde está el cerdito?» y dejar que el niño lo busque en el libro.",
  benefices: "Asociar un objeto, una imagen, una palabra y un sonido construye el vocabulario de forma muy concreta. El libro compartido es un momento privilegiado de atención conjunta.",
  variations: "Hacer lo mismo con los animales del bosque, Guardar las figuritas en una granja de cartón, Cantar una canción de la granja",
  conseils_securite: "Figuritas demasiado grandes para tragárselas y sin piezas que se suelten. Lavar las que pasan de boca en boca.",
};

export const ACT120: TraductionActivite = {
  titre: "Mímica de animales",
  materiel_texte: "",
  deroule:
    "1. Reunir a los niños en un espacio despejado y anunciar que todos se van a convertir en animales.\n" +
    "2. Imitar un primer animal con todo el cuerpo: el gato que se estira a cuatro patas maullando bajito.\n" +
    "3. Seguir con otros: la rana que salta en cuclillas, el elefante que camina pesado balanceando la trompa, la serpiente que se arrastra, el pájaro que vuela.\n" +
    "4. Invitar a cada niño a proponer un animal que los demás adivinan y luego imitan.\n" +
    "5. Terminar con un animal tranquilo, la tortuga que se mete en su caparazón, para volver a la calma.",
  benefices: "Imitar la forma de moverse de un animal trabaja el equilibrio, la coordinación y el conocimiento del propio cuerpo. Adivinar y nombrar el animal amplía el vocabulario.",
  variations: "Imitar al son de una pandereta que cambia de ritmo, Sacar a suertes imágenes de animales, Imitar oficios o gestos de todos los días",
  conseils_securite: "Despejar el espacio de muebles con esquinas y jugar descalzos o con zapatillas antideslizantes.",
};

export const ACT121: TraductionActivite = {
  titre: "El juego del espejo",
  materiel_texte: "",
  deroule:
    "1. Sentarse frente a los niños y anunciar: «Soy tu espejo, haz lo mismo que yo».\n" +
    "2. Hacer gestos lentos y sencillos: levantar los brazos, tocarse la nariz, darse palmadas en las rodillas, rascarse la cabeza.\n" +
    "3. Añadir expresiones de la cara (sonreír, poner ojos de enfadado, inflar los mofletes, sacar la lengua) y dejar que los niños imiten.\n" +
    "4. Cambiar los papeles: un niño hace los gestos y el adulto los imita con el resto del grupo.\n" +
    "5. Terminar con un gesto suave, como darse un abrazo a uno mismo, y una gran sonrisa.",
  benefices: "Reproducir un gesto visto de frente ejercita la observación y el conocimiento del cuerpo. Imitar las expresiones ayuda a reconocer y nombrar las emociones.",
  variations: "Jugar de pie con movimientos de todo el cuerpo, Imitar la alegría y luego el enfado y luego la sorpresa, Jugar con música yendo más despacio y luego más deprisa",
  conseils_securite: "Dejar mirar al niño que prefiere observar antes de participar y evitar los gestos amplios y bruscos cuando los niños están sentados uno al lado del otro.",
};

export const ACT122: TraductionActivite = {
  titre: "Yoga de animalitos",
  materiel_texte: "",
  deroule:
    "1. Colocarse en un espacio despejado, cada uno en su sitio, y empezar con tres respiraciones grandes hinchando la barriga como un globo.\n" +
    "2. Hacer el gato: a cuatro patas, redondear la espalda soltando el aire y luego hundirla mirando hacia delante.\n" +
    "3. Hacer el perro que se estira, con el culete en alto y manos y pies en el suelo, y luego la rana en cuclillas con las rodillas separadas.\n" +
    "4. Hacer el árbol, de pie sobre un pie y con los brazos arriba, dando la mano al adulto o apoyándose en la pared los más pequeños.\n" +
    "5. Terminar tumbados boca arriba como una estrella de mar, con los ojos cerrados, durante un minutito de silencio.",
  benefices: "Las posturas de animales trabajan el equilibrio, la flexibilidad y la conciencia corporal de forma lúdica. Las respiraciones y el rato tumbados enseñan a calmarse.",
  variations: "Contar una historia que encadena los animales, Hacer las posturas por parejas dándose las manos, Añadir la mariposa sentada con las plantas de los pies juntas",
  conseils_securite: "No forzar nunca una postura ni apretar el cuerpo del niño. Practicar sobre un suelo blando y lejos de los muebles.",
};

export const ACT123: TraductionActivite = {
  titre: "Paseo para descubrir el barrio",
  materiel_texte: "",
  deroule:
    "1. Vestir a los niños según el tiempo, sentar a los más pequeños en el carrito y coger una bolsa con agua, pañuelos y el botiquín.\n" +
    "2. Salir a pie hacia el parque, el bosque o el camino cercano, con los mayores agarrados al carrito o de la mano.\n" +
    "3. Pararse a menudo para observar y nombrar lo que nos encontramos: un perro, un camión, una flor, un pájaro, un charco.\n" +
    "4. Dejar que los que andan toquen la corteza de un árbol, recojan una hoja y escuchen los ruidos, mientras los bebés miran desde el carrito.\n" +
    "5. Volver antes de que llegue el cansancio y contar el paseo mientras se guardan los tesoros recogidos.",
  benefices: "Salir cada día aporta aire, luz y movimiento y abre a los niños al mundo que les rodea. Nombrar lo que nos encontramos amplía el vocabulario.",
  variations: "Buscar todo lo que es rojo, Repetir el mismo paseo en cada estación, Llevar una bolsita para los tesoros",
  conseils_securite: "Autorizaciones de salida de las familias, móvil cargado y fichas de urgencia a mano. Contar a los niños a menudo, cruzar por los pasos de peatones y adaptar la ropa y la hora al calor o al frío.",
};

export const ACT124: TraductionActivite = {
  titre: "Los colores del mercado",
  materiel_texte: "",
  deroule:
    "1. Preparar la salida: carrito, cesta, algo de dinero suelto y una lista con dibujos de dos o tres frutas que comprar.\n" +
    "2. Pasear entre los puestos nombrando las frutas, las verduras, las flores y sus colores, y escuchando a los vendedores.\n" +
    "3. Dejar que los niños huelan una fresa o un melón y toquen una calabaza, con el permiso del vendedor.\n" +
    "4. Comprar las frutas de la lista, dejar que un niño entregue la moneda y dé las gracias.\n" +
    "5. A la vuelta, lavar la fruta y compartirla a la hora de la merienda.",
  benefices: "El mercado ofrece un derroche de colores, olores y palabras nuevas, y muestra de dónde viene lo que comemos. Comprar uno mismo hace descubrir los intercambios de la vida diaria.",
  variations: "Buscar una fruta de cada color, Llevarse una verdura desconocida para descubrirla, Jugar después a las tiendas en casa",
  conseils_securite: "Carrito y niños de la mano entre la gente, y contarlos a menudo. Comprobar las alergias alimentarias antes de probar nada y cortar la fruta dura o con hueso para los más pequeños.",
};

export const ACT125: TraductionActivite = {
  titre: "Una mañana en el parque",
  materiel_texte: "",
  deroule:
    "1. Elegir un parque con columpios para los más pequeños y llevar agua, una merienda y ropa de recambio.\n" +
    "2. Al llegar, dar una vuelta por la zona de juegos para revisar el suelo, los toboganes y los columpios: cristales, excrementos, juegos rotos.\n" +
    "3. Dejar que los niños trepen, se deslicen, se columpien y corran, quedándose al alcance de la mano de los más pequeños.\n" +
    "4. Proponer juegos sencillos: esconderse detrás de un árbol, correr hasta el banco, jugar a pillar.\n" +
    "5. Avisar de la vuelta unos minutos antes y regresar contando las hazañas de cada uno.",
  benefices: "Trepar, deslizarse y correr desarrollan la fuerza, el equilibrio y la confianza en uno mismo. El parque es también la ocasión de conocer a otros niños.",
  variations: "Llevar pompas o una pelota, Hacer un pícnic en un banco, Jugar al escondite detrás de los árboles",
  conseils_securite: "Juegos adaptados a la edad de cada niño y vigilancia constante en las estructuras altas y los columpios. En verano, gorro y crema solar, y tocar los toboganes de metal antes de dejarles tirarse: queman al sol.",
};

export const ACT126: TraductionActivite = {
  titre: "Salida a un espectáculo o al museo",
  materiel_texte: "",
  deroule:
    "1. Elegir un espectáculo o una visita pensados para los más pequeños (biblioteca, museo, ludoteca) y reservar con antelación.\n" +
    "2. Preparar a los niños contándoles lo que van a ver y llevar agua, pañales y sus peluches.\n" +
    "3. Sentarse cerca de la salida, con los más pequeños en el regazo, y observar sus reacciones durante la sesión.\n" +
    "4. Tranquilizar al niño al que le asusta la oscuridad o el ruido y salir un rato con él si hace falta, sin dudarlo.\n" +
    "5. De vuelta, hablar otra vez de lo que les ha gustado: los colores, la música, un personaje o una escultura.",
  benefices: "Un espectáculo o una visita adaptados ofrecen un primer encuentro con la música, el teatro o el arte en un lugar nuevo. Hablar de ello después ayuda a poner palabras a las emociones.",
  variations: "Ir a un cuentacuentos en la biblioteca, Visitar una exposición al aire libre, Representar el espectáculo en casa con marionetas",
  conseils_securite: "Comprobar la edad recomendada y la duración, que debe ser corta para los más pequeños, así como las autorizaciones de salida de las familias. Proteger los oídos de los ruidos fuertes y contar a los niños a la entrada y a la salida.",
};

export const ACT127: TraductionActivite = {
  titre: "El baño del muñeco",
  materiel_texte: "Muñecos de baño, barreño, manopla, jabón, toallas",
  deroule:
    "1. Poner un barreño de agua templada sobre una toalla, con un muñeco de baño, una manopla, un poco de jabón suave y una toalla por niño.\n" +
    "2. Desvestir al muñeco con el niño nombrando la ropa y meterlo en el agua sujetándole la cabeza.\n" +
    "3. Lavar cada parte del cuerpo nombrándola: el pelo, la barriga, los pies, la espalda.\n" +
    "4. Sacar el muñeco, envolverlo en la toalla, secarlo con cuidado y volver a vestirlo.\n" +
    "5. Acostarlo o mecerlo cantando y vaciar el barreño en la hierba o en el fregadero.",
  benefices: "Reproducir los cuidados que recibe ayuda al niño a entender y hacer suyos los gestos de cada día. Nombrar las partes del cuerpo y la ropa amplía su vocabulario.",
  variations: "Fregar los cacharros de las cocinitas, Bañar a los animales de la granja, Hacer espuma con un poco más de jabón",
  conseils_securite: "Solo unos centímetros de agua y nunca un niño solo junto al barreño: un bebé puede ahogarse en muy poca agua. Secar el suelo mojado para evitar resbalones.",
};

export const ACT128: TraductionActivite = {
  titre: "Los pájaros de la ventana",
  materiel_texte: "Comedero para pájaros, semillas para pájaros, libro de imágenes de pájaros",
  deroule:
    "1. Colgar un comedero lleno de semillas delante de una ventana baja, a la vista del rincón de juego.\n" +
    "2. Sentarse con los niños frente al cristal, en silencio, y esperar a los primeros visitantes: herrerillos, gorriones, petirrojos.\n" +
    "3. Nombrar los pájaros, enseñar sus colores e imitar sus saltitos y su canto.\n" +
    "4. Buscar cada visitante en el libro de imágenes y reconocerlo y señalarlo con el dedo cuando vuelva.\n" +
    "5. Llenar el comedero con los niños cada semana durante la época de frío y contar los pájaros que han venido.",
  benefices: "Observar pájaros en libertad pide calma y atención y hace descubrir la naturaleza cercana incluso desde dentro de casa. Alimentar a los pájaros en invierno da a los niños un primer papel en el cuidado de los seres vivos.",
  variations: "Fabricar unos prismáticos con dos tubos de cartón, Dibujar en una libreta los pájaros vistos, Colgar media manzana para los mirlos",
  conseils_securite: "Elegir semillas sin cacahuetes, frecuentes en las mezclas y en las bolas de sebo, y guardarlas fuera del alcance de los niños. Lavarse las manos después de llenar el comedero.",
};

export const ACT129: TraductionActivite = {
  titre: "Hojas que crujen",
  materiel_texte: "Hojas secas, cesta, sábana",
  deroule:
    "1. Recoger hojas secas grandes y limpias y extenderlas sobre una sábana en el suelo o en una cesta grande y baja.\n" +
    "2. Sentar al bebé en medio y dejar que las toque, las arrugue, las agite y escuche cómo crujen.\n" +
    "3. Dejar caer suavemente una lluvia de hojas sobre sus piernas y nombrar los colores: amarillo, rojo, marrón.\n" +
    "4. Observar sus reacciones, acercarle la hoja que quiere coger y ayudarle a romperla con las dos manos.",
  benefices: "El crujido y los colores de las hojas secas ofrecen un descubrimiento sensorial rico, ligado a la estación. Arrugar y romper hacen progresar la prensión.",
  variations: "Meter hojas en una botella transparente con los más pequeños, Añadir piñas demasiado grandes para la boca, Jugar fuera debajo de un árbol",
  conseils_securite: "Hojas secas, limpias y no tóxicas, sin ramitas ni bellotas. Quedarse al lado del bebé y retirar enseguida los trozos de hoja que se lleve a la boca.",
};

export const ACT130: TraductionActivite = {
  titre: "Esponjas para estrujar",
  materiel_texte: "Esponjas, barreños, vasos, toalla",
  deroule:
    "1. Colocar dos barreños uno al lado del otro sobre una toalla, fuera a la sombra o sobre un suelo protegido, uno lleno de agua y el otro vacío.\n" +
    "2. Enseñar cómo mojar una esponja grande, levantarla chorreando y estrujarla con las dos manos encima del barreño vacío.\n" +
    "3. Dejar que el niño traslade así el agua de un barreño al otro y comparar: uno se vacía y el otro se llena.\n" +
    "4. Proponer estrujar la esponja encima de un vaso, más difícil de acertar, o hacer llover sobre sus pies.\n" +
    "5. Terminar escurriendo todas las esponjas y poniéndolas a secar al sol.",
  benefices: "Estrujar una esponja fortalece las manos y los antebrazos, algo útil para todas las manipulaciones finas. Ver el agua pasar de un recipiente a otro despierta las nociones de lleno y vacío.",
  variations: "Teñir el agua de uno de los barreños, Recortar las esponjas con formas, Lavar los juguetes del jardín con las esponjas",
  conseils_securite: "Vigilancia constante junto al agua, aunque sea poco profunda. Esponjas nuevas y sin productos, retiradas en cuanto un niño las mordisquee.",
};

export const ACT131: TraductionActivite = {
  titre: "El jardín de los olores",
  materiel_texte: "Lavanda, hierbabuena, tomillo, albahaca, macetas, regadera",
  deroule:
    "1. Reunir en el jardín, o en una bandeja baja junto a la ventana, cuatro plantas aromáticas en maceta: lavanda, hierbabuena, tomillo, albahaca.\n" +
    "2. Enseñar cómo frotar suavemente una hoja entre dos dedos y oler después los dedos.\n" +
    "3. Dejar que huelan cada planta una tras otra, nombrar su olor y observar las muecas o las sonrisas.\n" +
    "4. Comparar al tacto las hojas suaves, ásperas o lisas y acariciar las espigas de lavanda.\n" +
    "5. Regar las macetas con los niños y volver a ponerlas al sol.",
  benefices: "Frotar y oler plantas vivas despierta el olfato, un sentido muy ligado a la memoria y a las emociones. Cuidar las macetas enseña a respetar a los seres vivos.",
  variations: "Añadir una rosa o madreselva para oler, Secar un ramito de lavanda, Perfumar el agua de la merienda con una hoja de hierbabuena",
  conseils_securite: "Elegir plantas comestibles y no tóxicas y enseñar a oler sin arrancar ni comer. Comprobar que ninguna abeja está libando en la lavanda antes de acercar a los niños.",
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
