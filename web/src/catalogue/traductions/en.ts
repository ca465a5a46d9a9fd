import type { TraductionActivite } from "./types";

// English texts of the core activities, laid over the French records by id.
// Variations are split on "," here, so none of them holds a semicolon.

export const ACT001: TraductionActivite = {
  titre: "Cushion obstacle course",
  materiel_texte: "5 to 8 cushions of various sizes, floor mat",
  deroule:
    "1. Clear a space away from sharp corners and lay the floor mat down.\n" +
    "2. Arrange the cushions into a path: flat to walk on, stacked to climb, spaced out to step over.\n" +
    "3. Go round the course once on all fours to show the way, then let each child have a turn at their own pace, one at a time.\n" +
    "4. Change the layout when interest drops, and finish lying on the mat to calm down.",
  benefices: "Develops balance, coordination and body awareness. Gives the youngest confidence as they dare to climb up and get down on their own.",
  variations: "Add an open cardboard box to crawl through, Do the course carrying a cuddly toy, Move along to music and stop when it goes quiet, For the youngest: flat cushions only",
  conseils_securite: "Stay within arm's reach while they climb. Keep the course away from furniture and radiators, and send the children round one at a time.",
};

export const ACT002: TraductionActivite = {
  titre: "Mattress slide",
  materiel_texte: "foam floor mattress, sofa, cushions, floor mat",
  deroule:
    "1. Lean a foam floor mattress against the sofa seat to make a gentle slope, and wedge the bottom with cushions.\n" +
    "2. Put a thick mat at the foot of the slope for landing.\n" +
    "3. Show how to climb up on all fours, then slide down sitting or on their tummy, feet first.\n" +
    "4. Let the children climb and slide in turn, staying right beside the slope.\n" +
    "5. Make the slope gentler or steeper to suit each child, then put the mattress away together.",
  benefices: "Climbing a slope strengthens arms and legs, and sliding lets children discover speed safely. They learn to judge the slope and to have a go.",
  variations: "Roll balls down the slope, Slide down holding a comforter, Send toy cars down before the children, Walk up the slope holding a grown-up's hand",
  conseils_securite: "Mattress firmly wedged so it cannot slip, a gentle slope and a soft landing. Only one child on the slope at a time, and never head first.",
};

export const ACT003: TraductionActivite = {
  titre: "Balls in the bucket",
  materiel_texte: "bucket or large tub, 10 soft balls, coloured tape",
  deroule:
    "1. Put the bucket on the floor and mark a throwing line with tape about a metre away.\n" +
    "2. Give each child a few balls and show how to throw, overarm or underarm.\n" +
    "3. Let them throw freely, fetch the balls and start again.\n" +
    "4. Move the line back for children who often get the ball in.\n" +
    "5. Count the balls in the bucket together before tidying everything away.",
  benefices: "Works on hand-eye coordination, aiming and judging how hard to throw. Older children get a hands-on first taste of counting.",
  variations: "Use rolled-up socks instead of balls, Throw each colour of ball into a bucket of the same colour, Aim for big holes cut in a cardboard box, For the youngest: stand at the edge of the bucket and drop the balls in",
  conseils_securite: "",
};

export const ACT004: TraductionActivite = {
  titre: "I'm going to catch you!",
  materiel_texte: "floor mat, cushions",
  deroule:
    "1. Clear a space with no obstacles, on the living-room rug or on the grass.\n" +
    "2. Announce in a cheerful voice ‘I'm going to catch you!’ and move slowly towards the children, on all fours for the youngest.\n" +
    "3. Let them get away by crawling, toddling or hiding behind a cushion, then catch them for a cuddle or a tickle if they are happy with that.\n" +
    "4. Swap roles: now they catch the grown-up, who lets themselves be caught with an exaggerated look of surprise.",
  benefices: "Makes children want to move quickly, on all fours or on their feet, and strengthens balance. The game's repeated phrases and the giggles feed conversation and language.",
  variations: "Play in slow motion like a snail, Catch a comforter rather than a child, Say which part of the body you are going to catch: a foot or a hand, Hide behind a sheet held up",
  conseils_securite: "",
};

export const ACT005: TraductionActivite = {
  titre: "Walking the tightrope",
  materiel_texte: "masking tape, chalk, small cushion",
  deroule:
    "1. Stick a straight line two to three metres long on the floor, or draw it in chalk outside.\n" +
    "2. Show how to walk putting one foot in front of the other, arms out like a tightrope walker.\n" +
    "3. Let each child try at their own pace, with one foot on each side of the line at first if they need to.\n" +
    "4. Add bends or a zigzag for the more confident.\n" +
    "5. Suggest walking backwards or with a small cushion on their head.",
  benefices: "Refines balance, concentration and control of each step. Children can see their own progress from one go to the next.",
  variations: "Make a spiral path, Walk on tiptoe, Carry an empty beaker without dropping it, Put objects on the line to step over",
  conseils_securite: "",
};

export const ACT006: TraductionActivite = {
  titre: "Musical statues",
  materiel_texte: "speaker, upbeat music",
  deroule:
    "1. Clear a space for dancing and explain the rule: we dance when the music plays and freeze when it stops.\n" +
    "2. Put the music on and dance with the children.\n" +
    "3. Stop the music without warning and turn into a statue with them.\n" +
    "4. Start the music again after a few seconds, praising the statues, with nobody ever out.\n" +
    "5. Give statue instructions: on one foot, crouching down, arms in the air.",
  benefices: "Freezing all at once takes real body control and careful listening. Children let off steam in a happy, safe setting.",
  variations: "Animal statues chosen by a child, Freeze when the grown-up raises a red scarf, Dance fast or slowly to match the tempo, Let a child stop the music",
  conseils_securite: "",
};

export const ACT007: TraductionActivite = {
  titre: "Jumping from hoop to hoop",
  materiel_texte: "6 hoops, non-slip mat",
  deroule:
    "1. Lay the hoops flat in a line on a floor that is not slippery.\n" +
    "2. Show how to jump with feet together from one hoop to the next.\n" +
    "3. Send the children along one at a time, letting those who cannot jump yet walk from hoop to hoop.\n" +
    "4. Space out or stagger the hoops to make the path harder.\n" +
    "5. Match a colour to a movement: jump into the red hoops, walk into the yellow ones.",
  benefices: "Builds leg strength, balance on landing and coordination. The colour instructions add a simple rule to remember.",
  variations: "Hop on one foot for older children, Fetch a comforter placed at the end, Go back along the path backwards, Lay the hoops out in a circle",
  conseils_securite: "Never put hoops on smooth tiles: they slide away underfoot. Only one child jumping at a time.",
};

export const ACT008: TraductionActivite = {
  titre: "Push the cardboard wagon",
  materiel_texte: "large sturdy cardboard box, cuddly toys, wide parcel tape",
  deroule:
    "1. Reinforce the edges of the box with the tape and fold the flaps inside.\n" +
    "2. Sit a few cuddly toys in it as passengers.\n" +
    "3. Show the child how to push the wagon along in front of them as they walk, hands on the edge.\n" +
    "4. Let them drive their wagon around the room, dropping off and picking up passengers.\n" +
    "5. Park the wagon and put the cuddly toys away together to finish.",
  benefices: "Supports first steps by giving the child something to lean on that moves along with them. Strengthens legs and core, and invites play at carrying things around.",
  variations: "Load the box with blocks to make it heavier, Push the wagon to a station drawn on the floor, Make a tunnel from two open boxes, Decorate the wagon with stickers",
  conseils_securite: "Check that the box does not skid on a slippery floor. Remove staples and bits of peeling tape: they end up in mouths.",
};

export const ACT009: TraductionActivite = {
  titre: "The little removal team",
  materiel_texte: "laundry basket, cuddly toys, cushions, small empty boxes",
  deroule:
    "1. Gather cuddly toys, cushions and small empty boxes at one end of the room.\n" +
    "2. Put the laundry basket, the ‘lorry’, at the other end.\n" +
    "3. Announce moving day: each child carries one thing at a time to the lorry.\n" +
    "4. Suggest carrying bulky things in pairs, such as a big cushion.\n" +
    "5. Once everything has been moved, make the journey the other way to tidy it all away.",
  benefices: "Gets the whole body working: carrying, walking, bending down and standing up. Carrying in pairs teaches children to match their movements to someone else's.",
  variations: "Move things on all fours with something light on your back, Sort on the way: cuddly toys on one side and cushions on the other, Add a cushion to step over along the way, Deliver each thing to a different ‘house’",
  conseils_securite: "",
};

export const ACT010: TraductionActivite = {
  titre: "Kicking the ball",
  materiel_texte: "light ball, 4 cones",
  deroule:
    "1. Mark out a small goal with two cones on a lawn or flat ground.\n" +
    "2. Show how to kick the ball along the ground with the inside of the foot.\n" +
    "3. Let each child shoot at the goal from two or three metres, then go and fetch the ball.\n" +
    "4. Suggest dribbling the ball with little kicks to a cone and back.\n" +
    "5. Finish by passing in pairs, with the grown-up linking the children.",
  benefices: "Kicking a ball means balancing on one foot and aiming the movement. A great chance to run about and play together in the fresh air.",
  variations: "Aim at a cardboard box on its side as a goal, Weave between the cones while dribbling the ball, Take turns in goal, For the youngest: push a big ball with their hands",
  conseils_securite: "Choose a light ball, never a hard one. Check there are no obstacles or holes in the grass, and protect the children from the sun in the hottest hours.",
};

export const ACT011: TraductionActivite = {
  titre: "Garden obstacle course",
  materiel_texte: "play tunnel, 4 hoops, plank, 6 cones, ball",
  deroule:
    "1. Set up a course in the garden with four or five stations: tunnel, hoops, a plank laid flat, cones to go round.\n" +
    "2. Walk round the course with the children to show them each station.\n" +
    "3. Send the children off one after another, leaving a little gap between them.\n" +
    "4. Adapt each station to the child's age: walk instead of jumping, hold a hand along the plank.\n" +
    "5. Finish with one last round of each child's choosing, then put the equipment away together.",
  benefices: "Combines running, jumping, crawling and balancing in a single game. Fresh air and space let children really burn off their energy.",
  variations: "End the course by throwing the ball into a bucket, Do the course carrying a comforter, Let older children invent a new station, Do the course backwards where it is safe to",
  conseils_securite: "Check the ground before you start: holes, animal mess, sharp objects. Sun hat, sun cream and water to hand in hot weather.",
};

export const ACT012: TraductionActivite = {
  titre: "Simon says",
  materiel_texte: "picture cards of the actions",
  deroule:
    "1. Gather the children standing facing the grown-up, in a clear space.\n" +
    "2. Give instructions that start with ‘Simon says’: jump on the spot, touch your nose, put your arms up, turn around.\n" +
    "3. For the youngest, show the movement and a picture card as you give the instruction.\n" +
    "4. With older children, slip in the odd instruction without ‘Simon says’ that should not be followed, and laugh about the mistakes without anyone being out.\n" +
    "5. Let a child take Simon's place for a few instructions.",
  benefices: "Gets the whole body moving through all sorts of instructions and teaches children to listen right to the end. Builds vocabulary for actions and parts of the body.",
  variations: "Give the instructions faster and faster, Add instructions for pairs: hold hands or stand back to back, Play in a whisper, Let a child's comforter be Simon",
  conseils_securite: "",
};

export const ACT013: TraductionActivite = {
  titre: "Parachute play",
  materiel_texte: "large sheet or play parachute, light balls, cuddly toys",
  deroule:
    "1. Spread out the sheet and have the children stand all around it, gripping the edge.\n" +
    "2. Make waves, small then big, while singing a nursery rhyme.\n" +
    "3. Put a ball or a cuddly toy in the middle and bounce it without letting it fall off.\n" +
    "4. Lift the sheet up high and let one or two children run underneath when you call their names.\n" +
    "5. Lower the sheet gently to the ground and sit round it to finish.",
  benefices: "Develops arm coordination and teamwork: the sheet only moves well if everyone pulls. Children learn to wait for the signal and for their turn.",
  variations: "Roll the ball all the way round the edge, Make a storm then a flat calm, Walk round in a circle holding the sheet, Use a big scarf to play in pairs",
  conseils_securite: "Never let a child wrap themselves in the sheet or stay underneath when it comes down. With the youngest, the grown-up holds the sheet and the children just shake it.",
};

export const ACT014: TraductionActivite = {
  titre: "Lacing cards",
  materiel_texte: "thick card, hole punch, laces with stiff tips, felt-tip pens",
  deroule:
    "1. Cut simple shapes out of thick card, an apple, a house, a star, and punch holes all round the edge.\n" +
    "2. Tie a lace to the first hole of each card.\n" +
    "3. Show how to thread the lace down through one hole, then up through the next.\n" +
    "4. Let the child lace at their own pace, only helping them find the right side.\n" +
    "5. Suggest older children decorate the card with felt-tip pens, then unlace it to start again.",
  benefices: "Refines the pincer grip and two-handed coordination, and prepares for getting dressed. Following the order of the holes practises thinking ahead.",
  variations: "Lace an old shoe, Sew through a plastic mesh with big holes, Follow a path of numbered holes, Lace two cards together",
  conseils_securite: "Short laces, never wound round the neck, and put away after use. The hole punch stays a grown-up's tool.",
};

export const ACT015: TraductionActivite = {
  titre: "Colourful pipette drops",
  materiel_texte: "pipettes, ice cube tray, food colouring, kitchen roll, tray",
  deroule:
    "1. Fill three sections of an ice cube tray: red water, yellow water and clear water.\n" +
    "2. Show how to squeeze the pipette bulb, dip it in the water, let go, then squeeze again over an empty section.\n" +
    "3. Let the child move drops from one section to another and watch the colours mix: red and yellow make orange.\n" +
    "4. Finish by dropping colour onto kitchen roll laid on the tray to watch the spots spread and join up.",
  benefices: "Squeezing and releasing the bulb strengthens the fingers and calls for great precision. Mixing colours invites children to predict and then check.",
  variations: "Count the drops put into each section, Fill one section right to the brim, Colour a coffee filter with the pipette, Add a third colour for new mixes",
  conseils_securite: "",
};

export const ACT016: TraductionActivite = {
  titre: "Straw posting pot",
  materiel_texte: "pot with a lid, thick straws, scissors",
  deroule:
    "1. Away from the children, make holes in the lid slightly wider than the straws.\n" +
    "2. Cut the straws in half and put them next to the pot.\n" +
    "3. Show how to push a straw into a hole and let it drop into the pot.\n" +
    "4. Let the child post them all, then open the pot with them to start again.",
  benefices: "Practises precise movements and hand-eye coordination. The child discovers that an object still exists when it disappears into the pot.",
  variations: "Post lolly sticks through a slot, Poke pipe cleaners into an upturned colander, Match the colour of the holes to the straws, Push scarves into an empty tissue box",
  conseils_securite: "Make the holes out of reach and put the scissors away straight after. Keep the straws long enough not to fit whole in a mouth, and stay beside the child.",
};

export const ACT017: TraductionActivite = {
  titre: "Scrunching tissue paper",
  materiel_texte: "brightly coloured tissue paper, large sheet of brown paper, glue stick",
  deroule:
    "1. Put a few sheets of brightly coloured tissue paper in front of each child.\n" +
    "2. Show how to scrunch it into a ball in your hand and tear it into strips, listening to the sound it makes.\n" +
    "3. Let the child scrunch, tear, throw the balls and pick them up as they like.\n" +
    "4. Spread glue over a large sheet of brown paper and have the children put the balls and pieces on it.\n" +
    "5. Hang the picture at the children's eye level so they can show it to their parents.",
  benefices: "Strengthens the fingers and two-handed coordination. The colours and the rustle of the paper spark curiosity.",
  variations: "Fill a clear bag with coloured balls, Stick the balls onto a big tree trunk drawn on paper, Blow on the strips to make them fly, Scrunch up newspaper with older children",
  conseils_securite: "Tissue paper falls apart in the mouth: stay close to the youngest and take back any chewed pieces. Choose a washable, solvent-free glue.",
};

export const ACT018: TraductionActivite = {
  titre: "Pouring from a little jug",
  materiel_texte: "small jug, 2 small plastic cups, tray, sponge, felt-tip pen",
  deroule:
    "1. Draw a felt-tip line halfway up the cups, and put the half-full jug of water, the cups and the sponge on the tray.\n" +
    "2. Show the movement slowly: hold the handle, put your other hand under the spout, pour up to the line.\n" +
    "3. Let the child pour from one cup to the other and back into the jug as often as they like.\n" +
    "4. Mop up any spills together, without telling off: it is all part of learning.\n" +
    "5. Have them empty the cups and put the tray away to finish.",
  benefices: "The wrist gains control and the movement precision. Children are proud to master an everyday skill they will use at mealtimes.",
  variations: "Pour dry rice instead of water, Colour the water to see the level better, Pour into a funnel, Serve water to the cuddly toys",
  conseils_securite: "Protect the floor or set up outside: spilt water makes the floor slippery. Unbreakable jug and cups only.",
};

export const ACT019: TraductionActivite = {
  titre: "Water mat to pat",
  materiel_texte: "2 large zip-lock freezer bags, water, food colouring, foam shapes, wide parcel tape",
  deroule:
    "1. Half fill a large freezer bag with coloured water, slip in a few foam shapes, squeeze out the air and seal it.\n" +
    "2. Slide this bag into the second one, seal it and cover the edges with wide tape.\n" +
    "3. Tape the water mat down flat on the floor.\n" +
    "4. Lay a baby on their tummy in front of the mat to pat it and follow the moving shapes; let older children press, push the shapes about and catch them through the plastic.\n" +
    "5. Check for leaks at the end, mop up if needed and store the mat flat.",
  benefices: "Babies lift their heads to follow the gliding shapes, which strengthens neck and back. Older children discover a material that moves and pushes back under their hands.",
  variations: "Use leaves or flowers instead of shapes, Add a few drops of oil for coloured bubbles, Tape the mat to a window, Fill with cool water in hot weather",
  conseils_securite: "Double bag, taped edges and a leak check before every use; throw the mat away at the slightest hole. A baby only stays on their tummy while awake and watched by the grown-up.",
};

export const ACT020: TraductionActivite = {
  titre: "Scarf dance",
  materiel_texte: "light dance scarves, speaker, gentle music, lively music",
  deroule:
    "1. Give each child a light scarf and keep two for yourself.\n" +
    "2. Put on some gentle music and let the scarves float: up in the air, in waves, twirling round.\n" +
    "3. With a baby lying or sitting, pass the scarf slowly above them and let them catch it.\n" +
    "4. Switch to livelier music and wave the scarves faster, standing or walking.\n" +
    "5. Go back to the gentle music, throw the scarves up and watch them drift down to finish.",
  benefices: "Links movement with rhythm and listening. From the baby following the fabric with their eyes to the older children dancing, everyone joins in.",
  variations: "Hide under a scarf then pop out, Be the wind or the rain with the scarves, Dance in pairs with a single scarf, Freeze when the music stops",
  conseils_securite: "Never tie a scarf round a child's neck or leave a baby with a scarf over their face. Put the scarves out of reach after the session.",
};

export const ACT021: TraductionActivite = {
  titre: "Twisting lids on and off",
  materiel_texte: "empty screw-top jars of various sizes, basket",
  deroule:
    "1. Wash and dry three to five jars of different sizes with their lids.\n" +
    "2. Present them closed in a basket.\n" +
    "3. Show the movement slowly: one hand holds the jar, the other turns the lid.\n" +
    "4. Let the child open all the jars, then find the right lid for each one.\n" +
    "5. Hide a toy in one of the jars to spark interest again.",
  benefices: "Works on turning the wrist and two-handed coordination. Finding the lid for each jar practises comparing sizes.",
  variations: "Screw giant plastic nuts onto bolts, Mix up all the lids in a separate basket, Pop a bell into each jar, Close the jars for the cuddly toys",
  conseils_securite: "Choose plastic jars with no sharp edges and lids too big to go in a mouth. The hidden toy must also be too big to swallow.",
};

export const ACT022: TraductionActivite = {
  titre: "Reading a picture book aloud",
  materiel_texte: "board books, picture books, cushions",
  deroule:
    "1. Set up a cosy corner with cushions, away from noise.\n" +
    "2. Choose a book that suits their age: a high-contrast picture book for a baby, a short repetitive story for older children.\n" +
    "3. Read while showing the pictures, changing your voice and giving time to look at each page.\n" +
    "4. Let the children turn the pages, point, name things or finish the sentences they know.\n" +
    "5. Read the book again if they ask: repetition is part of the fun.",
  benefices: "Builds vocabulary, listening and a love of books from the very first months. Babies tune in to the grown-up's voice and face, and older children guess what happens next.",
  variations: "Read with a puppet that turns the pages, Ask them to guess what is hiding under a flap, Let an older child tell the story to the little ones, Act out the animals in the story",
  conseils_securite: "",
};

export const ACT023: TraductionActivite = {
  titre: "Little clay sculptures",
  materiel_texte: "modelling clay, wooden boards, lolly sticks, bowl of water, sponge, aprons",
  deroule:
    "1. Give each child a ball of clay on a board, and put a bowl of water and a sponge in the middle.\n" +
    "2. Let them knead, squash, pinch and roll the clay to discover a cold, heavy material.\n" +
    "3. Show how to wet the fingers a little to smooth it, and how to dig or draw lines with a stick.\n" +
    "4. Suggest modelling a small object: a hedgehog, a snake, a nest, a little pot.\n" +
    "5. Leave the sculptures to dry for several days, then show them to the parents.",
  benefices: "Clay pushes back under the fingers and strengthens the hand more than playdough. Children discover shape in three dimensions and keep something they have made.",
  variations: "Press leaves or shells into the clay, Stick twigs into the hedgehog's back, Paint the dry sculptures, Model with your eyes closed",
  conseils_securite: "Clay is not for eating: keep an eye on the youngest. Work it damp to avoid dust, and wash hands afterwards.",
};

export const ACT024: TraductionActivite = {
  titre: "Picking up pompoms with tongs",
  materiel_texte: "small tongs, coloured pompoms, ice cube tray, bowl",
  deroule:
    "1. Tip some coloured pompoms into a bowl and put an empty ice cube tray beside it.\n" +
    "2. Show how to hold the tongs and squeeze to pick up a pompom.\n" +
    "3. Let the child move the pompoms one by one into the sections of the tray.\n" +
    "4. Suggest older children put just one colour in each section, or just one pompom.\n" +
    "5. Tip the tray back into the bowl to start again, or count the pompoms to finish.",
  benefices: "Gets the hand ready for holding scissors and a pencil by strengthening it. Sorting by colour and ‘one in each section’ exercise logic.",
  variations: "Pick up balls of scrunched paper, Move the pompoms with a spoon, Roll a colour dice to choose the pompom, Use plastic tweezers for the most skilful",
  conseils_securite: "Pompoms only for children who no longer put everything in their mouths, counted when tidying up. Keep them out of reach of the little ones.",
};

export const ACT025: TraductionActivite = {
  titre: "Sticker lines",
  materiel_texte: "large stickers, sheets of paper, felt-tip pen",
  deroule:
    "1. Draw lines, circles or a simple path on a sheet of paper with a felt-tip pen.\n" +
    "2. Lift the edge of the stickers in advance for the youngest.\n" +
    "3. Show how to pick a sticker up with your fingertips and put it on the line.\n" +
    "4. Let the child cover the lines at their own pace, or stick freely if they prefer.\n" +
    "5. Write their name on the sheet and put it up on the wall.",
  benefices: "Refines the pincer grip and precise movements. Following a line builds the hand-eye coordination that drawing needs.",
  variations: "One sticker colour per line, Decorate an animal outline, Make patterns of shapes: circle then square then circle, Stick them on a window then peel them all off",
  conseils_securite: "A swallowed sticker can stick to the roof of the mouth or in the throat: stay close to children who still put things in their mouths and pick up any that fall.",
};

export const ACT026: TraductionActivite = {
  titre: "First snips with scissors",
  materiel_texte: "round-ended scissors, strips of thick paper, paper straws, small basket",
  deroule:
    "1. Cut strips of thick paper three centimetres wide in advance.\n" +
    "2. Show how to hold them: thumb in the small ring on top, fingers in the big one, and the crocodile's mouth opening and closing.\n" +
    "3. Start by cutting paper straws into little tubes, which are easy to snip, to get the feel of the movement.\n" +
    "4. Hold the strip taut in front of the child so they can cut it with one snip, then let them hold it on their own.\n" +
    "5. Collect the pieces in the small basket for a future collage.",
  benefices: "Opening and closing scissors means using the fingers separately and coordinating both hands. Children grow confident with a tool they will use again at school.",
  variations: "Cut along a felt-tip line, Fringe the edge of a sheet, Cut pictures out of an old magazine, Snip chives for lunch",
  conseils_securite: "Round-ended scissors made for small hands, used sitting down and under the grown-up's eye. Put them out of reach as soon as the activity is over.",
};

export const ACT027: TraductionActivite = {
  titre: "Scarves from a box",
  materiel_texte: "empty tissue box, 6 to 8 light scarves",
  deroule:
    "1. Push the scarves into the box, leaving a corner of the first one sticking out.\n" +
    "2. Put the box in front of the seated child and pull out the first scarf with a surprised ‘oh!’.\n" +
    "3. Let them pull out the next ones, wave them about and put them on their head.\n" +
    "4. Put the scarves back in the box together and start again.",
  benefices: "Practises the pincer grip and pulling while coordinating both hands. The surprise of each new colour holds their attention.",
  variations: "Tie the scarves end to end into a long garland, Thread the scarves through a cardboard tube, Hide a rattle at the bottom of the box, Fix wide ribbons inside to pull",
  conseils_securite: "Scarves without fringes or beads. Never leave a scarf or ribbon round the neck or over the face, and put the garland away after the game.",
};

export const ACT028: TraductionActivite = {
  titre: "Little puppet show",
  materiel_texte: "hand puppets, large cardboard box, cushions",
  deroule:
    "1. Set up a puppet theatre: a large cardboard box stood on end, with a window cut in it.\n" +
    "2. Sit the children on cushions facing the theatre.\n" +
    "3. Act out a short scene with two puppets: a meeting, a small problem, a solution.\n" +
    "4. Get the audience joining in: answering the puppets, warning them when the wolf is coming.\n" +
    "5. Then lend the puppets to the children so they can have a turn.",
  benefices: "Encourages listening, understanding a story and speaking up. Behind a puppet, a shy child often dares to talk.",
  variations: "Make puppets from old socks, Act out a story you have already read, Play with finger puppets, Act out a feeling from earlier in the day",
  conseils_securite: "",
};

export const ACT029: TraductionActivite = {
  titre: "The feely bag",
  materiel_texte: "opaque fabric bag, spoon, brush, ball, toy car, cuddly toy",
  deroule:
    "1. Slip four or five familiar objects into the bag without the children seeing them.\n" +
    "2. Invite a child to put their hand in the bag and feel an object without looking.\n" +
    "3. Ask them what they can feel: soft, hard, cold, round, prickly.\n" +
    "4. Let them guess, then take the object out to check and name it together.\n" +
    "5. Pass the bag to the next child, changing the objects.",
  benefices: "Builds vocabulary for objects and how things feel. Teaches children to describe before naming, and to wait their turn.",
  variations: "Show a picture and find the matching object in the bag, Use only things from the kitchen, Have a child describe the object to the others without naming it, Hide two identical objects to find",
  conseils_securite: "No pointed or sharp objects, nor any small enough to swallow. Check what is in the bag before each round.",
};

export const ACT030: TraductionActivite = {
  titre: "Window on the street",
  materiel_texte: "cushion, picture book of vehicles and birds",
  deroule:
    "1. Hold the baby in your arms, or sit an older child on a cushion, in front of a closed window.\n" +
    "2. Calmly describe what is happening outside: ‘Look, a red car! The cat is crossing. The leaves are moving.’\n" +
    "3. Leave pauses so the child can answer with a look, a babble or a word, and repeat what they say, adding to it.\n" +
    "4. Then find what you saw in the picture book: the bus, the bird, the bike.",
  benefices: "Being bathed in words about what they are looking at feeds children's understanding long before their first words. The one-to-one exchange strengthens shared attention.",
  variations: "Count the cars going past, Wave goodbye to passers-by, Watch the rain on the window, Look at the birds in the garden",
  conseils_securite: "Window closed or locked, with no chair or furniture in front of it that the child could climb. Hold a baby firmly.",
};

export const ACT031: TraductionActivite = {
  titre: "Telling the day in photos",
  materiel_texte: "photos of moments in the day, slip-in photo album",
  deroule:
    "1. With the parents' permission, photograph the main moments of the day: arrival, play, lunch, nap, the garden, home time.\n" +
    "2. Print the photos and slide them into a slip-in photo album.\n" +
    "3. Look at them with the child, naming each moment: ‘Here we're eating. Then it's nap time.’\n" +
    "4. For older children, shuffle the photos and put them back in the order of the day.\n" +
    "5. Bring the album out in the morning to announce what is coming, or at home time to tell the parents about the day.",
  benefices: "Picture landmarks reassure children and help them see what comes next in the day. Talking about what they see builds everyday words and a sense of before and after.",
  variations: "Photograph the steps of handwashing, Hang a strip of photos at child height, Ask what we do next, Add a photo of a special outing",
  conseils_securite: "",
};

export const ACT032: TraductionActivite = {
  titre: "Buttons, poppers and zips",
  materiel_texte: "old clothes with big buttons, cardigan with poppers, zipped pencil case, shoes with Velcro straps, doll",
  deroule:
    "1. Gather old clothes and accessories with all sorts of fastenings: big buttons, poppers, zips, Velcro, buckles.\n" +
    "2. Start with the easiest: pulling Velcro open, sliding a zip that is already done up.\n" +
    "3. Show buttoning in slow motion: one hand pushes the button through the buttonhole, the other pulls the fabric.\n" +
    "4. Let the child practise on the garment laid flat, then on the doll they are dressing.\n" +
    "5. Suggest older children do up their own cardigan before going out into the garden.",
  benefices: "Every fastening takes precise finger movements and two-handed coordination. Children become more independent at getting dressed, and are proud of it.",
  variations: "Dress the cuddly toys, Sew a fabric book of fastenings, Button up the grown-up's cardigan, Open and close bags and pencil cases",
  conseils_securite: "Big buttons firmly sewn on, checked before play: a button that comes off can choke a younger child. No cords round the neck.",
};

export const ACT033: TraductionActivite = {
  titre: "Finger plays and rhymes",
  materiel_texte: "finger puppets, book of nursery rhymes",
  deroule:
    "1. Sit in a circle with the children, or take the baby on your lap, facing you.\n" +
    "2. Choose a familiar action rhyme, such as ‘Round and Round the Garden’ or ‘Incy Wincy Spider’.\n" +
    "3. Sing it slowly, doing the actions with your fingers, then sing it again.\n" +
    "4. Invite the children to do the actions, or do them on the baby's hands.\n" +
    "5. Repeat the favourite rhyme several times, faster or in a whisper.",
  benefices: "Linking words, rhythm and actions helps children remember vocabulary. The little ones anticipate the action that is coming and love it.",
  variations: "Bring the rhyme to life with finger puppets, Sing in a whisper then very loudly, Let a child choose the rhyme, Make up a verse with the children's names",
  conseils_securite: "",
};

export const ACT034: TraductionActivite = {
  titre: "Little picture theatre",
  materiel_texte: "kamishibai theatre or large cardboard box, kamishibai story cards",
  deroule:
    "1. Set the kamishibai theatre, or a large box cut into a frame, on a low chest at the children's eye level.\n" +
    "2. Slide the cards in order, with the text facing you.\n" +
    "3. Open the doors slowly and announce the title, just like at the theatre.\n" +
    "4. Read the text on each card before sliding it out, building up the suspense.\n" +
    "5. Ask the children what they liked best, then let them tell the story with the pictures.",
  benefices: "Develops attention, understanding of a story and a sense of order in time. The opening ritual captures even the most restless.",
  variations: "Tell a story drawn by the children, Shuffle the cards and have the story put back in order, Use a different voice for each character, Add a sound effect to each card",
  conseils_securite: "",
};

export const ACT035: TraductionActivite = {
  titre: "Meet my comforter",
  materiel_texte: "children's comforters, basket, cushions",
  deroule:
    "1. At the start of the year, invite each child who wants to come to the circle with their comforter.\n" +
    "2. First introduce a cuddly toy that lives at the house: its name, what it likes, when it gives cuddles.\n" +
    "3. Ask each child what their comforter is called, helping with simple questions: is it soft? does it sleep with you?\n" +
    "4. Have the group say hello to each comforter, then let the child hold it close or tuck it up in the basket.\n" +
    "5. Repeat the ritual over the first few days so every newcomer has their moment.",
  benefices: "Talking about their comforter helps children speak in front of the group on reassuring ground. The ritual builds bonds between the old hands and the newcomers.",
  variations: "Draw a portrait of each comforter, Take photos of the comforters for an album, Give the comforters a tour of the house, Introduce your family instead of the comforter",
  conseils_securite: "",
};

export const ACT036: TraductionActivite = {
  titre: "What is it for?",
  materiel_texte: "basket, toothbrush, comb, spoon, watering can, sponge",
  deroule:
    "1. Put five or six everyday objects in a basket.\n" +
    "2. Take out an object and ask: ‘What is it for? Where do we use it?’\n" +
    "3. Let the children answer with words or gestures, then say it back as a full sentence.\n" +
    "4. Group the objects that belong in the same room: the bathroom, the kitchen, the garden.\n" +
    "5. Finish with a silly suggestion that makes them laugh: a watering can to brush your teeth?",
  benefices: "Children learn the names of objects and actions, and build sentences to explain. Grouping objects by use practises sorting.",
  variations: "Mime how it is used without talking and have them guess the object, Use pictures instead of objects, Find something in the room that does the same job, Make up a story with three objects picked at random",
  conseils_securite: "",
};

export const ACT037: TraductionActivite = {
  titre: "The story box",
  materiel_texte: "decorated shoebox, small figures, props from the story, the storybook",
  deroule:
    "1. Choose a story the children know, such as ‘Goldilocks and the Three Bears’.\n" +
    "2. Put figures and objects that stand for it in the box: three bears, three bowls, a doll.\n" +
    "3. Take the pieces out one by one as you tell the story and put them in front of you.\n" +
    "4. Tell it a second time, letting the children move the characters as the story goes along.\n" +
    "5. Put the pieces back in the box while going over the story in order.",
  benefices: "Helps children understand and remember a story, then tell it themselves. Handling the characters makes the story concrete.",
  variations: "Tell another version with the same figures, Let a child pick an object and make up what happens next, Make a box for each favourite story, Record the children telling the story",
  conseils_securite: "Figures and props big enough not to be swallowed if a younger child comes by. Store the box up high after use.",
};

export const ACT038: TraductionActivite = {
  titre: "The talking teddy",
  materiel_texte: "cuddly toy, cushions",
  deroule:
    "1. Gather the children in a circle, sitting on cushions.\n" +
    "2. Introduce the cuddly toy: whoever holds it can talk, and the others listen.\n" +
    "3. Ask a simple question each time round, such as ‘What did you play with?’, and accept a one-word answer, a gesture or just a smile.\n" +
    "4. Pass the cuddly toy to the next child and carry on until everyone has held it.",
  benefices: "Teaches children to wait their turn and listen to others. Holding the toy gives them confidence to speak in front of the group.",
  variations: "Whisper your message in the cuddly toy's ear, Pass the cuddly toy round while singing, Tell a story together with one sentence each, Make the cuddly toy do the talking",
  conseils_securite: "",
};

export const ACT039: TraductionActivite = {
  titre: "Mirror faces and feelings",
  materiel_texte: "large acrylic mirror, emotion cards",
  deroule:
    "1. Sit with the children in front of the mirror.\n" +
    "2. Show an emotion card (happy, cross, sad, scared, surprised) and name the feeling.\n" +
    "3. Pull the matching face in the mirror and invite the children to copy it.\n" +
    "4. Look in the mirror at what changes: the mouth, the eyebrows, the eyes.\n" +
    "5. Ask each child when they felt that way, without pressing those who do not want to answer.",
  benefices: "Helps children recognise and name feelings on their own face and on other people's. Prepares them to say how they feel rather than shout it.",
  variations: "Read a picture book about feelings, Guess the feeling a friend is acting out, Draw a face for each feeling, Sing a song about feelings",
  conseils_securite: "An acrylic mirror, firmly fixed or held by the grown-up, never a glass one.",
};

export const ACT040: TraductionActivite = {
  titre: "Household objects lotto",
  materiel_texte: "picture lotto boards, matching picture cards, basket",
  deroule:
    "1. Give each child a board and keep the cards in the basket.\n" +
    "2. Draw a card, show it and name the object: ‘a spoon’.\n" +
    "3. Let the child who has the same picture on their board claim it and put the card on top.\n" +
    "4. Add a fact each time: what the object is for, where it is kept.\n" +
    "5. Carry on until all the boards are full, with no winners or losers.",
  benefices: "Everyday vocabulary grows and the eye learns to spot details. Everyone also learns to wait, look and listen before acting.",
  variations: "Describe the object without showing the card, Make the lotto with photos of the house, Play animal or clothes lotto, Let a child draw the cards",
  conseils_securite: "",
};

export const ACT041: TraductionActivite = {
  titre: "Treasure hunt in rice",
  materiel_texte: "rice coloured with food colouring, large tray, sheet, chunky figures, sieve, spoons, picture cards",
  deroule:
    "1. Colour the rice the day before: shake it in a bag with a few drops of food colouring and a dash of vinegar, then leave it to dry spread out flat.\n" +
    "2. Pour the rice into a large tray set on a sheet spread on the floor and bury a few chunky figures in it.\n" +
    "3. Show the picture cards of the treasures to find, then let the children plunge their hands in, dig and sift with the sieve.\n" +
    "4. Put each treasure found on its card, naming it.\n" +
    "5. Then let them scoop and pour freely with the spoons, and shake the sheet over the tray to gather up the rice.",
  benefices: "Rummaging and sifting give a rich, soothing experience of touch. Putting each treasure on its picture links touch, sight and words.",
  variations: "Use a single colour of rice for each season, Add some scales for older children, Hide wooden letters for older children, Fill bottles through a funnel",
  conseils_securite: "Uncooked rice can get up noses and into ears and can cause choking: only for children who no longer put everything in their mouths, under constant supervision. Sweep up spilt grains straight away, as they are slippery.",
};

export const ACT042: TraductionActivite = {
  titre: "Whisked soap foam",
  materiel_texte: "mild liquid soap, water, whisk, washing-up bowl, food colouring, beakers, spoons",
  deroule:
    "1. Pour a little water and a good squirt of mild liquid soap into the bowl.\n" +
    "2. Whisk with the children until you get thick foam, adding a few drops of colouring if you like.\n" +
    "3. Let the children plunge their hands in, make mountains, blow on it and fill beakers.\n" +
    "4. For the youngest, put a little foam on a tray in front of them.\n" +
    "5. Rinse hands in clean water and dry them well at the end of play.",
  benefices: "Awakens the sense of touch with a light material that changes shape under the fingers. Whisking strengthens the wrist and brings the pleasure of making something yourself.",
  variations: "Hide bath toys in the foam, Make foam in different colours, Wash the dolls with the foam, Draw with a finger in foam spread on a tray",
  conseils_securite: "Mild, unperfumed soap, with the bottle kept out of reach. Avoid contact with eyes and mouth, and wipe up wet floors straight away.",
};

export const ACT043: TraductionActivite = {
  titre: "Warm, cool or cold?",
  materiel_texte: "three bowls, cold water, warm water, ice cubes, hot-water bottle, flannels",
  deroule:
    "1. Prepare three bowls: cold water with ice cubes, warm water, and water at room temperature, checking each bowl yourself on your wrist.\n" +
    "2. Have the children dip a finger, then their hand, in each bowl, and ask what they can feel.\n" +
    "3. Find the words together: cold, cool, warm, it stings, it makes me shiver.\n" +
    "4. Let them touch a wrapped, just-warm hot-water bottle, an ice cube and a wet flannel, then put them in order from coldest to warmest.\n" +
    "5. Look for cold and hot things around the house, the fridge, the radiator, the oven, reminding them what we never touch.",
  benefices: "The hand learns to tell cold, cool and warm apart, and the words come along with it. A chance to talk about what burns and must not be touched.",
  variations: "Compare a metal object and a wooden one, Touch a wall in the sun then in the shade, Melt an ice cube in your hand, Taste a cold fruit purée and a warm one",
  conseils_securite: "Check every temperature on your wrist before the children touch: never hot water, and a hot-water bottle that is only warm. No ice cubes in the mouths of the youngest.",
};

export const ACT044: TraductionActivite = {
  titre: "Ball pit",
  materiel_texte: "paddling pool, plastic balls, towel, buckets",
  deroule:
    "1. Blow up a paddling pool on the grass or in the living room and fill it with a good layer of plastic balls.\n" +
    "2. Help the youngest to get in and sit down, and older children to step over the side.\n" +
    "3. Let the children sink in, stir the balls about, throw them in the air and pass them to each other.\n" +
    "4. Hide a toy at the bottom and suggest rummaging to find it.\n" +
    "5. Finish by picking up the balls that fell out, with older children sorting them by colour into the buckets.",
  benefices: "The feel of the balls all over the body awakens the sense of touch. Moving through a material that shifts practises balance and coordination.",
  variations: "Sort the balls by colour into buckets, Make it rain balls from a bucket, Sing while stirring the balls, Use dry autumn leaves instead of balls",
  conseils_securite: "No more than two or three children at a time, with the little ones kept apart from the bigger ones. Clean, undamaged balls, the pool in the shade, and a grown-up always beside it.",
};

export const ACT045: TraductionActivite = {
  titre: "Exploring cardboard tubes",
  materiel_texte: "cardboard tubes, balls, scarves, basket",
  deroule:
    "1. Gather cardboard tubes of different lengths, one or two balls and a few scarves in a basket.\n" +
    "2. Sit the baby near the basket and let them pick up, bang and roll the tubes in their own way.\n" +
    "3. Look at them through a tube like a telescope, saying ‘peekaboo!’.\n" +
    "4. Make a scarf disappear into a tube and let them pull it out the other end.\n" +
    "5. Roll a ball down a long sloping tube and share their delight as it comes out.",
  benefices: "Passing objects through a tube sparks curiosity about inside and outside. Grasping and pulling practise the pincer grip and coordination.",
  variations: "Use the tube as a trumpet, Fix a long tube to the wall as a slide, Seal a tube filled with bells, Paint the tubes with older children",
  conseils_securite: "Remove soggy or torn cardboard as soon as it goes in a mouth. Balls too big to swallow, and scarves put away after play.",
};

export const ACT046: TraductionActivite = {
  titre: "Opening and closing boxes",
  materiel_texte: "boxes of various shapes, glasses case, popper purse, zipped pencil case, toys",
  deroule:
    "1. Hide a toy in each box and each pouch.\n" +
    "2. Present them closed to the child, in a basket.\n" +
    "3. Let them work out how to open each one: lift, pull, unclip, slide.\n" +
    "4. Only help if they get frustrated, showing the movement in slow motion.\n" +
    "5. Close the boxes together, hiding the toys again.",
  benefices: "Refines finger coordination and solving small problems. The surprise of the hidden toy rewards every try.",
  variations: "Mix up the lids to match again, Offer a box with a key to older children, Hide objects that make a noise, Name the object found each time a box is opened",
  conseils_securite: "Hidden toys too big to swallow and boxes with no sharp edges. Check that no hinge can pinch fingers.",
};

export const ACT047: TraductionActivite = {
  titre: "Fine mist spray",
  materiel_texte: "spray bottles, cool water, towels",
  deroule:
    "1. On a hot day, fill a few spray bottles with cool, clean water.\n" +
    "2. Spray a fine mist on your own hands, then on the hands of any children who want it, naming the feeling: it's cooling, it tickles.\n" +
    "3. Show how to squeeze the trigger, with both hands for the youngest.\n" +
    "4. Let the children spray plant leaves, a sun-warmed wall or the legs of friends who agree, and watch the drops.\n" +
    "5. Watch the water dry in the sun, then dry off and shelter in the shade.",
  benefices: "Mist on the skin is a gentle, cooling feeling to discover at their own pace. Squeezing the trigger strengthens the hand, and the drops invite children to watch water drying.",
  variations: "Spray coloured water on a white sheet, Make a rainbow appear in the mist in the sunshine, Aim at circles drawn in chalk, Freshen up the flowers in the garden",
  conseils_securite: "Never spray towards the face or eyes, and only with the child's agreement. Clean water, shade, a sun hat and water to drink in hot weather.",
};

export const ACT048: TraductionActivite = {
  titre: "Torches in the half-dark",
  materiel_texte: "torches, coloured cellophane, sheet, cuddly toys",
  deroule:
    "1. Dim the room by closing the curtains, without making it completely dark.\n" +
    "2. Switch on a torch and move the circle of light over the walls and ceiling, inviting the children to catch it.\n" +
    "3. Give a torch to each child old enough and let them light up the things in the room, naming them.\n" +
    "4. Put a piece of coloured cellophane over the torch to change the colour of the light.\n" +
    "5. Hide a cuddly toy in the room and look for it by torchlight before opening the curtains again.",
  benefices: "Awakens visual attention and helps children get used to the dark while having fun. Naming what they light up builds vocabulary.",
  variations: "Make hand shadows on the wall, Build a den with the sheet and read a story in it by torchlight, Crawl after the circle of light, Light up the pages of a picture book",
  conseils_securite: "Sturdy torches with a screwed-shut battery compartment: a swallowed battery is an emergency. Never shine the light in anyone's eyes.",
};

export const ACT049: TraductionActivite = {
  titre: "Duck fishing in a tub",
  materiel_texte: "large washing-up bowl, warm water, plastic ducks, sieves, small fishing nets, bucket, towels",
  deroule:
    "1. Fill the bowl with a few centimetres of warm water, on a towel or outside on the grass, and let the ducks go.\n" +
    "2. Sit babies well supported at the edge, with older children kneeling around.\n" +
    "3. Let the youngest grab the ducks with their whole hand, push them under and watch them pop up.\n" +
    "4. Give older children a sieve or a small fishing net to catch the ducks one by one and put them in the bucket.\n" +
    "5. Count the ducks caught and put them back in the water, then empty the bowl as soon as the game is over.",
  benefices: "Catching an object that floats and slips away refines hand-eye coordination. Water fascinates children from the first months and invites endless exploring.",
  variations: "Fish for coloured balls, Add toys that sink to find at the bottom, Fish for the duck of the colour asked for, Colour the water",
  conseils_securite: "A few centimetres of water is enough to drown in: a grown-up stays within arm's reach from start to finish and empties the bowl straight away. Outside, set the game up in the shade with sun hats and sun cream.",
};

export const ACT050: TraductionActivite = {
  titre: "Tasting three fruits",
  materiel_texte: "three seasonal fruits, knife, chopping board, small plates",
  deroule:
    "1. Wash three seasonal fruits of different colours, for example an apple, a banana and an orange.\n" +
    "2. Show them whole to the children, and let them touch, smell and name them.\n" +
    "3. Cut them up in front of the children, well away from their hands, and look at the inside: pips, stone, juice.\n" +
    "4. Let them taste a piece of each fruit suited to their age and ask: sweet, sour, juicy, crunchy?\n" +
    "5. Ask each child which one they like best, without making anyone taste.",
  benefices: "Tasting, smelling and describing build the vocabulary of flavours. Discovering foods as a group helps children accept new ones.",
  variations: "Taste three vegetables raw or cooked, Compare a raw apple and apple purée, Guess the fruit with your eyes closed, Make a fruit salad to share",
  conseils_securite: "Check each child's allergies and diet. Under 3, cut into small soft pieces or mash, remove stones and pips, and cut grapes into quarters.",
};

export const ACT051: TraductionActivite = {
  titre: "Squishy moon sand",
  materiel_texte: "wheat flour (gluten), rapeseed oil, large tray, sand moulds, spoons, cutters",
  deroule:
    "1. Pour eight mugs of flour and one mug of rapeseed oil into the large tray.\n" +
    "2. Mix with the children using your fingertips until you get a soft powder that holds together when squeezed.\n" +
    "3. Let them knead it, pack it into the moulds, turn out sandcastles and squash them.\n" +
    "4. Add spoons and cutters to vary the play.\n" +
    "5. Keep the moon sand in a box with a lid and wash hands at the end of play.",
  benefices: "An amazing material, both powdery and mouldable, that soothes and helps concentration. Kneading and packing strengthen the hands.",
  variations: "Add a little cocoa for colour and smell, Hide big shells to find, Make handprints, Tint the mixture with food colouring",
  conseils_securite: "Wheat flour contains gluten: check for allergies, or use rice flour. Raw flour is not for eating, and avoid raising clouds of it near eyes and noses.",
};

export const ACT052: TraductionActivite = {
  titre: "Fabric squares to touch",
  materiel_texte: "fabric squares in different textures, floor mat, rattle",
  deroule:
    "1. Prepare about ten fabric squares in different textures: velvet, satin, denim, towelling, fake fur.\n" +
    "2. Lay them out like a chessboard on the floor mat.\n" +
    "3. Place the baby in the middle, on their tummy or sitting, and let them touch, grab and scrunch the fabrics.\n" +
    "4. Gently stroke a fabric over their hands and feet, naming the feeling: soft, rough, smooth.",
  benefices: "The textures draw the hand and encourage the baby to move to reach them. Tummy time strengthens the neck and back.",
  variations: "Sew the squares into a little fabric book, Hide the rattle under a square, Hang the fabrics from the baby gym, Compare a warm fabric and a cool one",
  conseils_securite: "Clean fabrics with sewn edges, no buttons or beads. Never leave fabric over a baby's face, and only put them on their tummy while awake and watched by the grown-up.",
};

export const ACT053: TraductionActivite = {
  titre: "Walking on bubble wrap",
  materiel_texte: "large-bubble bubble wrap, wide parcel tape",
  deroule:
    "1. Tape a long strip of bubble wrap firmly to the floor, pulled tight, bubbles facing up.\n" +
    "2. Take shoes off and invite the children to walk, stamp or crawl on it.\n" +
    "3. Listen to the little pops and copy them with your mouth: pop, pop!\n" +
    "4. Show older children how to pop a bubble between thumb and forefinger.",
  benefices: "Links a feeling underfoot with a sound, which captivates toddlers. Popping bubbles with the fingertips strengthens the pincer grip.",
  variations: "Paint the bubble wrap and print it onto a sheet of paper, Jump with feet together, Drive a toy car over it, Wrap up a toy to unwrap",
  conseils_securite: "Plastic film can suffocate: tape it down firmly, throw away any torn-off pieces at once and put it out of reach after play.",
};

export const ACT054: TraductionActivite = {
  titre: "Teddies' tea party",
  materiel_texte: "toy tea set, play food, dolls, cuddly toys, tablecloth",
  deroule:
    "1. Spread a tablecloth on the floor and sit dolls and cuddly toys round it as guests.\n" +
    "2. Put the tea set and the play food beside it.\n" +
    "3. Let the children make the meal, lay the table and serve the cuddly toys.\n" +
    "4. Join in when they invite you: have a taste, ask for the salt, thank the cook.\n" +
    "5. Do some pretend washing-up and put the tea set away together.",
  benefices: "Acting out everyday routines helps children make sense of the grown-up world. Chatting around the meal builds vocabulary and polite phrases.",
  variations: "Open a restaurant with a picture menu, Prepare a birthday tea, Go shopping before cooking, Give the dolls their bottle",
  conseils_securite: "Check that the tea set and play food have no small parts, especially for children under 3.",
};

export const ACT055: TraductionActivite = {
  titre: "Dolls' doctor",
  materiel_texte: "toy doctor's kit, dolls, cuddly toys, bandages, plasters",
  deroule:
    "1. Set up a little surgery: a towel as a bed, the doctor's kit, and dolls and cuddly toys as patients.\n" +
    "2. Suggest a first role: one child is the doctor, another brings in their poorly comforter.\n" +
    "3. Let them listen to the heart, take the temperature and put on a plaster, naming the parts of the body.\n" +
    "4. Add to the game with questions: where does it hurt? what will make it better?\n" +
    "5. Swap roles, then put the kit away.",
  benefices: "Acting out visits to the doctor helps children feel at ease with them. Builds vocabulary for the body and care for others.",
  variations: "Play vets with the cuddly toys, Add a waiting room with books, Look after a comforter that has had a fall, Read a picture book about the doctor",
  conseils_securite: "",
};

export const ACT056: TraductionActivite = {
  titre: "Taking the dolls out in pushchairs",
  materiel_texte: "dolls' pushchairs, dolls, blankets, small bag",
  deroule:
    "1. Put each doll in its pushchair and let the child tuck it in with a blanket.\n" +
    "2. Pack the bag for the outing together: a doll's bottle, a woolly hat.\n" +
    "3. Set off for a walk round the house or garden, the child pushing the pushchair at their own pace.\n" +
    "4. Stop on the way to show the doll something: a flower, a bird, the window.\n" +
    "5. Come home, take the doll out, take its hat off and put it to bed.",
  benefices: "Acting out an everyday moment feeds imaginative play around caring. Pushing the pushchair helps new walkers gain balance and steer where they are going.",
  variations: "Take the cuddly toys out in a basket on wheels, Sing during the walk, Go shopping for the doll, Stop for the dolls' snack",
  conseils_securite: "A stable, low dolls' pushchair: a child just starting to walk can tip over leaning on it, and a weighted push-along walker suits them better. Outside, choose a path with no steps or holes.",
};

export const ACT057: TraductionActivite = {
  titre: "The little shop",
  materiel_texte: "empty packaging, toy till, cardboard coins, baskets, shopping bags",
  deroule:
    "1. Line up clean empty packaging on a low shelf: cereal boxes, juice cartons, rinsed yoghurt pots.\n" +
    "2. Set up the till and hand out cardboard coins and baskets.\n" +
    "3. Share out the roles: a shopkeeper, one or two customers.\n" +
    "4. Let the customers choose, ask for things and pay, and the shopkeeper give change in their own way.\n" +
    "5. Swap roles, then have each item put back in its place on the shelf.",
  benefices: "Brings in taking turns, good manners and first numbers. Putting the items away by type practises sorting.",
  variations: "Run a stall of fabric fruit and vegetables, Make a picture shopping list, Count the items in the basket, Open a bakery with felt loaves",
  conseils_securite: "",
};

export const ACT058: TraductionActivite = {
  titre: "Tape road for toy cars",
  materiel_texte: "masking tape, toy cars, blocks, cardboard boxes",
  deroule:
    "1. Mark out a road on the floor with tape: straight bits, bends, a crossroads and a car park.\n" +
    "2. Add blocks for houses and an open box for the garage.\n" +
    "3. Let the children drive the cars along the road.\n" +
    "4. Make up situations together: a red light, a breakdown, a zebra crossing.\n" +
    "5. Park all the cars in the car park, then peel off the tape together.",
  benefices: "Following the road with the fingertips refines control of movement. The game sparks little stories and the vocabulary of the street.",
  variations: "Add a bridge made from a book, Cut a tunnel in a shoebox, Draw a road of colours to follow, Draw the road on brown paper",
  conseils_securite: "Cars with no small detachable parts for under-3s. Peel off the tape at the end of play: torn-off bits end up in mouths.",
};

export const ACT059: TraductionActivite = {
  titre: "Sheet and cushion den",
  materiel_texte: "large sheets, clothes pegs, chairs, cushions, blanket, books",
  deroule:
    "1. Stretch one or two large sheets between chairs and the sofa, held with clothes pegs.\n" +
    "2. Put cushions, a blanket and a few books inside.\n" +
    "3. Let the children go in and out, arrange their den and decide what it is: a house, a cave, a tent.\n" +
    "4. Accept their invitations and play the part they suggest.\n" +
    "5. Take the den down together and fold the sheets to finish.",
  benefices: "Gives children a hideaway their own size, ideal for imagination and quiet time. Building and inventing together develops language and cooperation.",
  variations: "Read a story by torchlight in the den, Turn the den into a camping tent, Build the den outside with a tablecloth, Move some cuddly toys in as the residents",
  conseils_securite: "",
};

export const ACT060: TraductionActivite = {
  titre: "The dressing-up box",
  materiel_texte: "chest or large cardboard box, hats, scarves, jackets, handbags, aprons, mirror",
  deroule:
    "1. Fill the box with simple clothes and accessories: hats, scarves, jackets, bags, aprons.\n" +
    "2. Put a mirror at child height next to the box.\n" +
    "3. Let each child rummage, choose and dress themselves, only helping with fastenings.\n" +
    "4. Ask them who they have become and what they are going to do, then act out the scene with the others.\n" +
    "5. Put the costumes back in the box, each child folding what they wore.",
  benefices: "Lets children try out other roles and give shape to their imagination. Dressing themselves builds independence and fine motor skills.",
  variations: "Make a themed box: firefighters or pirates, Put on a little fashion parade to music, Take photos for the parents, Dress up the cuddly toys",
  conseils_securite: "No cords, long laces or small decorative buttons for the youngest. Nothing must be tight round the neck, and the lid of the chest must not be able to close on a child.",
};

export const ACT061: TraductionActivite = {
  titre: "Hello? Who's there?",
  materiel_texte: "two toy telephones",
  deroule:
    "1. Give the child a toy telephone and keep one yourself.\n" +
    "2. Make yours ring, ‘ring ring!’, and answer: ‘Hello, is that you? What are you doing?’\n" +
    "3. Wait for their answer, even a babble, and say their words back in a short sentence.\n" +
    "4. Swap roles: now they call the grown-up, their comforter or a friend.",
  benefices: "Encourages speaking and taking turns in a conversation. Copying a familiar grown-up gesture delights toddlers.",
  variations: "Call the comforter to tell it about the day, Phone two children at once, Make a string-and-pot telephone with older children, Order a meal from the play kitchen",
  conseils_securite: "",
};

export const ACT062: TraductionActivite = {
  titre: "Bedtime on the farm",
  materiel_texte: "toy farm, large animal figures, blocks, green mat",
  deroule:
    "1. Set up the farm on the mat, with the animals scattered around it.\n" +
    "2. Announce that night is falling and the animals must go in.\n" +
    "3. Let the children bring each animal in, naming it and making its noise.\n" +
    "4. Build pens with the blocks for the cows, the sheep and the hens.\n" +
    "5. Tell the story of the farm's day together: waking up, feeding, going out, bedtime.",
  benefices: "Builds vocabulary for animals and their young. Putting them away by kind introduces sorting within a pretend-play game.",
  variations: "Match each animal with its baby, Feed the animals paper hay, Sing a farm song, Play at being the farm vet",
  conseils_securite: "Figures big enough not to be swallowed by under-3s. Check that no horns or ears can snap off.",
};

export const ACT063: TraductionActivite = {
  titre: "Little cleaning helpers",
  materiel_texte: "small broom, dustpan, cloths, spray bottle, sponges",
  deroule:
    "1. Give each child a tool their own size: small broom, dustpan, cloth or sponge.\n" +
    "2. Fill the spray bottle with clean water, nothing else.\n" +
    "3. Show one movement at a time: sweep into a pile, spray then wipe, wring out the sponge.\n" +
    "4. Give each child a simple job: wipe the chairs, sweep up the snack crumbs, clean the toys.\n" +
    "5. Admire the result together and put the things away where they belong.",
  benefices: "Children love copying grown-ups and feeling useful. Sweeping and scrubbing work the arms and balance.",
  variations: "Wash the low windows, Sort the washing by colour, Wash the toy tea set in a washing-up bowl, Dust with a sock pulled over the hand",
  conseils_securite: "Clean water only: no cleaning products within reach. Check that the tools have no sharp edges or handles that are too long.",
};

export const ACT064: TraductionActivite = {
  titre: "Teddy bears' picnic",
  materiel_texte: "tablecloth, picnic basket, toy tea set, play food, comforters",
  deroule:
    "1. Ask each child to fetch their comforter or a cuddly toy.\n" +
    "2. Pack the basket together: plates, cups and play food.\n" +
    "3. Choose the picnic spot, in the garden or the living room, and spread the tablecloth out.\n" +
    "4. Sit the comforters down, serve the food and chat over the meal.\n" +
    "5. Fold the tablecloth and pack the basket away with the children.",
  benefices: "Mixes pretend play, language and sharing. Taking their comforter on an imaginary outing reassures and amuses.",
  variations: "Have a real snack as a picnic, Set off on an imaginary journey in a train of chairs, Sing a song on the way, Put the comforters down for a nap after the meal",
  conseils_securite: "Outside, check the grass (animal mess, insects, wasps drawn by the food) and settle in the shade. Tea set with no small parts for under-3s.",
};

export const ACT065: TraductionActivite = {
  titre: "Finger painting",
  materiel_texte: "finger paint, large sheets of paper, aprons, wipe-clean tablecloth, sticky tape",
  deroule:
    "1. Cover the table with a wipe-clean tablecloth and put the aprons on.\n" +
    "2. Fix a large sheet in front of each child with a little sticky tape.\n" +
    "3. Put two or three colours of paint straight onto the sheet.\n" +
    "4. Let them spread, pat and draw with one finger or the whole hand, naming the colours as they mix.\n" +
    "5. Leave the pictures to dry flat and wash hands in warm water.",
  benefices: "A very sensory first experience of painting, with no tool to master. Children discover colours, how they mix and the marks they make.",
  variations: "Paint on a window, Mix two colours to see a third appear, Line up fingerprints into a caterpillar, Paint with feet outside in summer",
  conseils_securite: "Washable, non-toxic paint made for toddlers: it often ends up in mouths. Stay close to the youngest and wipe their hands before they rub their eyes.",
};

export const ACT066: TraductionActivite = {
  titre: "Sponge stamping",
  materiel_texte: "sponges, clothes pegs, poster paint, paper plates, sheets of paper",
  deroule:
    "1. Cut the sponges into simple shapes in advance: circle, square, heart, star.\n" +
    "2. Clip a clothes peg onto each sponge as a handle.\n" +
    "3. Pour a little paint onto the paper plates, one colour per plate.\n" +
    "4. Show how to dip the sponge, let it drip on the edge, then press it onto the paper.\n" +
    "5. Let the children stamp freely, overlapping the shapes and mixing the colours.",
  benefices: "Dip, drip, press: every print takes hand-eye coordination and control of pressure. Seeing the shape appear delights children.",
  variations: "Print with bottle tops or cardboard tubes, Decorate wrapping paper, Print on fabric with fabric paint, Fill in an outline drawn in advance",
  conseils_securite: "New, firm sponges: a crumbling sponge leaves bits that little ones put in their mouths, so throw it away as soon as it starts to break up. Washable, non-toxic paint, and hands washed afterwards.",
};

export const ACT067: TraductionActivite = {
  titre: "Torn paper mosaic",
  materiel_texte: "coloured paper, old magazines, glue stick, sheets of thick paper, paintbrush",
  deroule:
    "1. Get coloured paper and old magazines ready.\n" +
    "2. Show how to tear the paper into pieces between thumb and forefinger.\n" +
    "3. Spread glue on the sheet, or let older children do it themselves.\n" +
    "4. Let them place the pieces however they like, pressing them down with the palm.\n" +
    "5. Cover the whole sheet, or fill in a drawn shape, then leave to dry.",
  benefices: "Tearing and sticking refine the pincer grip and two-handed coordination. Children create freely and discover colours and materials.",
  variations: "Fill in an animal outline, Stick only paper of one colour, Add scraps of fabric or corrugated card, Make a group mural",
  conseils_securite: "",
};

export const ACT068: TraductionActivite = {
  titre: "Musical scribbles",
  materiel_texte: "brown paper, chunky wax crayons, sticky tape, speaker, all sorts of music",
  deroule:
    "1. Tape a large sheet of brown paper to the floor and give each child one or two chunky wax crayons made for small hands.\n" +
    "2. Put on slow music and scribble with them to the rhythm: big circles, waves.\n" +
    "3. Switch to fast music and make dots and zigzags, then stop when the music stops.\n" +
    "4. To finish, look at the paper together and point out the marks from the slow music and those from the fast music.",
  benefices: "Links movement with rhythm and frees up mark-making, with no model and no result expected. Even babies who can sit make their first marks.",
  variations: "Draw with both hands at once, Scribble on paper fixed to the wall at child height, Use oil pastels on black paper, Paint with a brush to music",
  conseils_securite: "Chunky, non-toxic wax crayons made for toddlers. Babies chew them: stay beside them and pick up broken pieces straight away, as they can choke, then put the crayons away after the session.",
};

export const ACT069: TraductionActivite = {
  titre: "Salt dough decorations",
  materiel_texte: "wheat flour (gluten), fine salt, warm water, mixing bowl, rolling pin, cutters, straw, paint, ribbon",
  deroule:
    "1. In a mixing bowl, mix two mugs of flour, one mug of fine salt and one mug of warm water.\n" +
    "2. Have the children knead the dough until it is smooth and no longer sticks to their fingers.\n" +
    "3. Roll it out to one centimetre thick.\n" +
    "4. Cut out shapes with the cutters, press patterns into them and make a hole with the straw.\n" +
    "5. Leave to dry in the air for several days, or bake in a low oven away from the children.\n" +
    "6. Paint the dry decorations and thread a ribbon through to hang them up.",
  benefices: "Kneading, rolling and cutting strengthen the hands and coordination. Children follow a recipe step by step and keep something to give as a present.",
  variations: "Press leaves or shells into the dough, Make big beads to thread, Tint the dough with food colouring, Model fruit for the play kitchen",
  conseils_securite: "Wheat flour: check for allergies. The very salty dough is not for eating, and the oven is the grown-up's job.",
};

export const ACT070: TraductionActivite = {
  titre: "Painted wheel tracks",
  materiel_texte: "plastic cars, poster paint, paper plates, brown paper, washing-up bowl, soap",
  deroule:
    "1. Fix a long strip of brown paper to the floor with a little sticky tape.\n" +
    "2. Pour a little paint onto the paper plates.\n" +
    "3. Show how to roll a car's wheels in the paint, then over the paper.\n" +
    "4. Let the children make roads, bends and crossroads, and compare the tracks of different wheels.\n" +
    "5. Dunk the cars in the bowl of soapy water for an end-of-race car wash.",
  benefices: "Combines pretend play with mark-making. Comparing wheel tracks sharpens observation.",
  variations: "Roll spiky sensory balls in the paint, Make a road in each colour, Roll a rolling pin wrapped in string, Paint a town around the roads",
  conseils_securite: "",
};

export const ACT071: TraductionActivite = {
  titre: "Nature paintbrushes",
  materiel_texte: "sticks, clothes pegs, poster paint, paint trays, brown paper, sticky tape, bucket",
  deroule:
    "1. In the garden, gather leaves, blades of grass, pine needles or faded flowers with the children.\n" +
    "2. Clip each find to the end of a stick with a clothes peg to make a brush.\n" +
    "3. Tape a large sheet of brown paper to the fence, or lay it on the ground, and pour the paint into the trays.\n" +
    "4. Let them paint with each brush and compare the marks: grass makes thin lines, a leaf makes patches, a flower makes dots.\n" +
    "5. Rinse the brushes in the bucket and put the plants back on the compost.",
  benefices: "Making their own tools sparks curiosity about what nature has to offer. Each brush leaves a different mark to look at and compare.",
  variations: "Roll pine cones in the paint, Make leaf prints, Paint pebbles, Paint with a sprig of lavender",
  conseils_securite: "Only pick plants you know, no berries or mushrooms, and wash hands afterwards. Sun hat, sun cream and water to drink in hot weather.",
};

export const ACT072: TraductionActivite = {
  titre: "Giant chalk on the patio",
  materiel_texte: "chunky pavement chalks, bucket of water, sponge",
  deroule:
    "1. Choose a yard, patio or path well away from any traffic.\n" +
    "2. Give each child a few chunky coloured chalks.\n" +
    "3. Let them draw freely, kneeling or standing, spreading out over a big area.\n" +
    "4. Suggest older children draw a path, a hopscotch or round a friend lying down.\n" +
    "5. Wipe it off with a wet sponge, or leave it for the next shower of rain.",
  benefices: "Working big gets the whole body involved and frees up movement. The drawings on the ground then turn into jumping games or paths to follow.",
  variations: "Dip the chalks in water for bright colours, Draw round shadows in the sunshine, Draw a road for the trikes, Draw circles to jump into",
  conseils_securite: "No vehicles able to get onto the play area, gate closed. Chalk is not for eating; sun hat and water to drink in fine weather.",
};

export const ACT073: TraductionActivite = {
  titre: "Potato printing",
  materiel_texte: "potatoes, knife, poster paint, paper plates, sheets of paper, kitchen roll",
  deroule:
    "1. Out of the children's reach, cut the potatoes in half and carve a simple raised shape on each half: star, heart, triangle.\n" +
    "2. Dry the cut face with kitchen roll so the paint sticks.\n" +
    "3. Pour the paint onto the paper plates.\n" +
    "4. Show how to dip the stamp, then press it firmly onto the paper without sliding it.\n" +
    "5. Let the children make patterns, borders or bunches of flowers, changing colour as they like.",
  benefices: "Teaches children to judge pressure and place their movements. Repeating a pattern introduces rhythm and arranging things in space.",
  variations: "Make a border alternating two shapes, Print some wrapping paper, Print with halved peppers, Decorate a cloth bag",
  conseils_securite: "The knife stays in the grown-up's hands, and the shapes are carved before the children arrive. Raw potatoes are not for eating.",
};

export const ACT074: TraductionActivite = {
  titre: "Group roller mural",
  materiel_texte: "roll of brown paper, small paint rollers, poster paint, paint trays, sticky tape",
  deroule:
    "1. Fix a long strip of brown paper to the wall, a fence or the floor, at the children's height.\n" +
    "2. Pour one colour of paint into each tray and give everyone a small roller.\n" +
    "3. Suggest a theme or leave it open: the sea, a garden, a sky of every colour.\n" +
    "4. Let the children paint side by side with big sweeping movements, sharing the colours.\n" +
    "5. Look at the dry mural together, then put it up in the hall.",
  benefices: "Big arm movements and working standing up develop gross motor skills. Making a picture together teaches sharing space and colours.",
  variations: "Add handprints, Paint with giant sponges, Stick torn paper onto the dry mural, Make a mural for each season",
  conseils_securite: "",
};

export const ACT075: TraductionActivite = {
  titre: "Leaf and acorn mandala",
  materiel_texte: "basket, fallen leaves, acorns, conkers, pine cones, twigs, chalk",
  deroule:
    "1. Go for a short walk in the garden or the park with a basket to collect fallen leaves, acorns, conkers, pine cones and twigs.\n" +
    "2. Draw a big chalk circle on the ground, or use a round tray indoors on rainy days.\n" +
    "3. Put a first treasure in the middle and show how to lay the others around it in widening circles.\n" +
    "4. Let each child add their finds, naming the colours, shapes and sizes.\n" +
    "5. Take a photo of the mandala, then let the wind and rain take it apart.",
  benefices: "Arranging natural objects develops a sense of harmony and repetition. Children look closely at the shapes and colours of autumn.",
  variations: "Make a mandala in a single colour, Make a face or an animal with the finds, Do it again in summer with pebbles and flowers, Sort the finds by type before starting",
  conseils_securite: "Acorns, conkers and small stones can choke under-3s: keep them under the grown-up's eye. No berries or mushrooms, and wash hands when you get back.",
};

export const ACT076: TraductionActivite = {
  titre: "Cotton bud dotting",
  materiel_texte: "cotton buds, poster paint, lids, sheets of paper, black felt-tip pen",
  deroule:
    "1. With a black felt-tip pen, draw a simple outline on each sheet: a tree, a snail, a balloon.\n" +
    "2. Pour a few colours of paint into lids.\n" +
    "3. Show how to dip the cotton bud and hold it straight to make a dot.\n" +
    "4. Let them fill the drawing with dots, close together or spread out, in one colour or several.\n" +
    "5. Leave to dry and put the pictures up at eye level.",
  benefices: "Practises holding a tool with a fine grip and dotting precisely, a step towards the pencil. Calls for calm and concentration.",
  variations: "Make a rain of dots under a cloud, Decorate a butterfly's wings with matching dots, Make bigger and bigger dots, Use a bottle top for big dots",
  conseils_securite: "One cotton bud per child, used sitting down: it does not go in the mouth, nose or ears. Throw it away after use.",
};

export const ACT077: TraductionActivite = {
  titre: "A mobile for the babies",
  materiel_texte: "hoop, string, coloured card, felt-tip pens, scissors, hole punch",
  deroule:
    "1. In advance, cut simple shapes in contrasting colours out of card: circles, stars, clouds.\n" +
    "2. Let older children decorate them with felt-tip pens while the babies watch from the mat.\n" +
    "3. Punch a hole in each shape and hang it from the hoop on a string, at different heights.\n" +
    "4. Hang the mobile from the ceiling, above the baby gym and out of reach of hands.\n" +
    "5. Lay the baby underneath, turn the mobile gently and name the shapes and colours with the older children.",
  benefices: "Babies follow the turning shapes with their eyes, which exercises their sight and attention. Older children make something for the little ones and are proud of it.",
  variations: "Hang photos of the children in the group, Add sewn-on bells for sound, Make a black and white mobile for the tiniest, Change the shapes every season",
  conseils_securite: "Mobile firmly fixed, never above a cot or within reach: the strings are a strangling risk. Scissors and hole punch stay in the grown-up's hands.",
};

export const ACT078: TraductionActivite = {
  titre: "Making maracas",
  materiel_texte: "small empty bottles, rice, lentils, funnel, coloured tape, strong glue",
  deroule:
    "1. Get small empty bottles ready, clean and thoroughly dry.\n" +
    "2. Have the children fill each bottle with rice or lentils through the funnel, under the grown-up's eye.\n" +
    "3. Close the lid, glue it and wrap tape round it: that is the grown-up's job.\n" +
    "4. Let them decorate the bottles with coloured tape.\n" +
    "5. Shake the maracas in time to a nursery rhyme, loudly then softly.",
  benefices: "Making their own instrument makes children want to play music. Comparing the sound of rice and lentils sharpens listening.",
  variations: "Compare a half-full bottle with an almost full one, Make drums from boxes, Fill two beakers taped rim to rim, Play a rhythm and have it repeated",
  conseils_securite: "Rice and lentils can get up noses and cause choking: fill under direct supervision, lids glued and taped by the grown-up, and maracas checked before every use.",
};

export const ACT079: TraductionActivite = {
  titre: "Saucepan band",
  materiel_texte: "saucepans, lids, wooden spoons, metal tins, bucket",
  deroule:
    "1. Set out saucepans, lids, metal tins and an upturned bucket on the floor, or outside on the patio.\n" +
    "2. Give each child a wooden spoon and let them bang away to discover the sounds.\n" +
    "3. Play with them: very softly, then very loudly, then all stop at once.\n" +
    "4. Beat out the rhythm to a familiar nursery rhyme.",
  benefices: "Children discover that every object has its own voice and link the movement to the sound it makes. They practise listening and controlling their strength.",
  variations: "Tap with hands instead of spoons, Compare an empty saucepan with one full of water, March along while banging, Rub two lids together like cymbals",
  conseils_securite: "",
};

export const ACT080: TraductionActivite = {
  titre: "Everyday sounds lotto",
  materiel_texte: "recordings of everyday sounds, speaker, sound lotto boards",
  deroule:
    "1. Give each child a picture board: vacuum cleaner, dog, rain, telephone, doorbell.\n" +
    "2. Ask for quiet, then play a first sound without saying anything.\n" +
    "3. Let the children look for the matching picture on their board, then play it again to check.\n" +
    "4. Name the sound together and copy it with your voice.\n" +
    "5. Carry on until all the pictures have been found.",
  benefices: "The ear learns to tell similar sounds apart and to link them to a picture and a word.",
  variations: "Record the sounds of the house, Listen to kitchen sounds with your eyes closed, Guess sounds made behind a screen, Play animal noises lotto",
  conseils_securite: "",
};

export const ACT081: TraductionActivite = {
  titre: "Loud, soft, stop!",
  materiel_texte: "tambourines, maracas, hand bells, red scarf",
  deroule:
    "1. Hand out an instrument to each child and sit in a circle.\n" +
    "2. Explain the signals: arms up, we play loudly; arms down, we play softly; red scarf, everybody stops.\n" +
    "3. Play following the grown-up's signals, slowly at first.\n" +
    "4. Change the signals faster, then let a child be the conductor.\n" +
    "5. Finish with a long silence, instruments down, listening to the sounds of the room.",
  benefices: "Playing loudly, softly or not at all means listening and controlling movements. Switching from one signal to the next practises quick reactions and following a shared signal.",
  variations: "Play fast or slowly with another signal, Sing instead of playing, Take turns between wooden and metal instruments, Have only one instrument play at a time",
  conseils_securite: "",
};

export const ACT082: TraductionActivite = {
  titre: "Quiet lullabies",
  materiel_texte: "book of lullabies, cushions, night light",
  deroule:
    "1. Dim the lights, settle the children on cushions and take the babies in your arms.\n" +
    "2. Softly sing a familiar lullaby, such as ‘Hush, Little Baby’, rocking them or stroking their backs.\n" +
    "3. Sing two or three lullabies in a row, gradually lowering your voice.\n" +
    "4. Leave a moment of silence at the end before gently getting on with the day.",
  benefices: "Calms children and gets them ready to rest, especially before nap time. The voice and slow rhythm of a lullaby reassure the very young.",
  variations: "Sing a lullaby in a family's own language, Hum without words, Accompany the song with a rain stick, Rock the comforters while singing",
  conseils_securite: "The cushions are for children sitting up: a baby who falls asleep is laid on their back in their cot, never on cushions, a sofa or a dozing adult. Night light and its cable out of reach.",
};

export const ACT083: TraductionActivite = {
  titre: "Making a rain stick",
  materiel_texte: "thick cardboard tube, kitchen foil, rice, sticky tape, coloured paper, glue",
  deroule:
    "1. Close one end of the tube with a circle of card and sticky tape.\n" +
    "2. Scrunch a long strip of kitchen foil into a spiral and slide it into the tube.\n" +
    "3. Have the children pour in two handfuls of rice, then close the other end: the grown-up does the taping, firmly.\n" +
    "4. Let the children decorate the stick with pieces of coloured paper glued on.\n" +
    "5. Slowly turn the stick over and listen to the rain falling, then compare with turning it quickly.",
  benefices: "Children make an instrument and discover the link between movement and sound. Listening to the rain falling invites calm.",
  variations: "Use lentils instead of rice, Make a see-through rain stick in a bottle, Accompany a story about a storm, Play light rain then a downpour",
  conseils_securite: "Ends closed and firmly taped by the grown-up: the rice must never be able to get out. Check the stick before every use.",
};

export const ACT084: TraductionActivite = {
  titre: "Ring games",
  materiel_texte: "speaker, ring game songs",
  deroule:
    "1. Make a circle holding hands, indoors or outside.\n" +
    "2. Sing a simple ring game song, such as ‘Ring a Ring o' Roses’ or ‘Here We Go Round the Mulberry Bush’, turning slowly.\n" +
    "3. Do the actions in the song: crouch down, clap hands, bow.\n" +
    "4. Speed up, slow down or change direction as the song goes.\n" +
    "5. Finish sitting in the middle for a quiet rhyme.",
  benefices: "Coordinates movement, rhythm and voice. The ring builds a feeling of belonging to the group and teaches children to follow a shared movement.",
  variations: "Dance follow-my-leader in a long line, Invite a child into the middle of the circle, Skip round the circle, Play ‘What's the time Mr Wolf?’",
  conseils_securite: "",
};

export const ACT085: TraductionActivite = {
  titre: "The colour xylophone",
  materiel_texte: "coloured xylophone, two beaters, colour cards",
  deroule:
    "1. Put the xylophone in front of the child and let them explore freely with the beaters.\n" +
    "2. Point out that the small bars sound high and the big ones sound low.\n" +
    "3. Show a colour card and play the matching bar.\n" +
    "4. Let the child play the colours shown, then have them choose a card for the grown-up.\n" +
    "5. Play a short sequence of two or three colours and have them repeat it.",
  benefices: "Short and long bars let children hear high and low notes, and each colour has its own sound. Repeating a sequence exercises memory and attention.",
  variations: "Play a nursery rhyme by following cards laid out in order, Go up then down the whole scale, Tap loudly then softly, Take turns to play one note each",
  conseils_securite: "",
};

export const ACT086: TraductionActivite = {
  titre: "Colour sorting into bowls",
  materiel_texte: "coloured bowls, blocks, balls, large lids, scarves",
  deroule:
    "1. Put out three bowls in different colours: red, yellow and green.\n" +
    "2. Tip a mixture of objects in those three colours into the middle.\n" +
    "3. Show how to pick up an object, say its colour and put it in the matching bowl.\n" +
    "4. Let the child sort at their own pace, chatting about it without correcting too quickly.\n" +
    "5. Check together at the end, bowl by bowl, then mix everything up to start again.",
  benefices: "Teaches children to recognise and name colours and to sort by one rule. Handling the objects refines the pincer grip.",
  variations: "Sort by shape or size, Pick the objects up with tongs, Add a fourth colour, Sort the toys in the room",
  conseils_securite: "Objects too big to swallow: for under-3s, anything that fits through a toilet roll tube is too small.",
};

export const ACT087: TraductionActivite = {
  titre: "Inset puzzles",
  materiel_texte: "wooden inset puzzles with big knobs, puzzles with a few pieces",
  deroule:
    "1. Choose a suitable puzzle: three or four shapes with big knobs for the youngest, a puzzle with a few pieces for older children.\n" +
    "2. Take the pieces out in front of the child and name them one by one.\n" +
    "3. Let them look for the right place, turn the piece and try, encouraging them without doing it for them.\n" +
    "4. Celebrate each success, then turn the board over to start again.",
  benefices: "Develops noticing shapes, finding their way in space and patience. Turning the piece until it fits refines wrist control.",
  variations: "Hide the pieces around the room to find, Match each shape to an object in the house, Find the right place by touch with eyes closed, Stick a photo of the child on card and cut it into three",
  conseils_securite: "",
};

export const ACT088: TraductionActivite = {
  titre: "Big ones in the big basket",
  materiel_texte: "big basket, small basket, large balls, small balls, blocks, cuddly toys",
  deroule:
    "1. Put a big basket and a small basket side by side, and spread out objects in two sizes in front of them: a large ball and a small one, a big block and a little one, a big cuddly toy and a little one.\n" +
    "2. Show them, exaggerating: ‘The big ball goes in the big basket, the little ball in the little one.’\n" +
    "3. Let the child put things away in their own way, saying big or little for each object, without correcting too quickly.\n" +
    "4. Tip the baskets out and start again, or let the child empty and fill them freely.",
  benefices: "A first step towards sorting and comparing sizes. Filling and emptying baskets delights toddlers and practises grasping.",
  variations: "Sort by colour with two baskets, Sort the grown-ups' shoes from the children's, Put things away in boxes of different sizes, Sing a big and little nursery rhyme",
  conseils_securite: "",
};

export const ACT089: TraductionActivite = {
  titre: "Pairing up the socks",
  materiel_texte: "pairs of socks, laundry basket, washing line, clothes pegs",
  deroule:
    "1. Tip about ten mixed-up pairs of socks in different colours and patterns into the basket.\n" +
    "2. Take out a sock and ask the children to find its twin.\n" +
    "3. Describe together what makes them the same: the colour, the stripes, the spots, the size.\n" +
    "4. Let each child make up pairs and put them side by side.\n" +
    "5. To finish, peg the pairs onto a washing line strung up low.",
  benefices: "Practises close observation and comparing. Describing the patterns builds vocabulary.",
  variations: "Separate the grown-ups' socks from the children's, Find the pair by touch in a bag, Count the pairs, Match pairs of gloves or slippers",
  conseils_securite: "",
};

export const ACT090: TraductionActivite = {
  titre: "From smallest to biggest",
  materiel_texte: "spoons, balls, nesting boxes, cuddly toys of different sizes",
  deroule:
    "1. Choose four or five objects of the same kind in different sizes, for example spoons.\n" +
    "2. Put them down jumbled up and ask which is the smallest, then which is the biggest.\n" +
    "3. Line the objects up with the children from smallest to biggest, comparing them two at a time.\n" +
    "4. Mix them up and let a child make the line again on their own.\n" +
    "5. Name the sizes: small, medium, big, the biggest of all.",
  benefices: "Introduces comparing and putting things in order, the building blocks of maths. Builds vocabulary for sizes.",
  variations: "Line the children up from smallest to tallest, Order from lightest to heaviest, Find the bowl of each of Goldilocks' bears, Order strips of paper of different lengths",
  conseils_securite: "",
};

export const ACT091: TraductionActivite = {
  titre: "What's missing?",
  materiel_texte: "tray, tea towel, spoon, key, ball, pencil, toy car",
  deroule:
    "1. Put four familiar objects on the tray and name them with the children.\n" +
    "2. Let them look at the tray quietly for a few moments.\n" +
    "3. Cover the tray with the tea towel and secretly take away one object.\n" +
    "4. Uncover the tray and ask: ‘What's missing?’\n" +
    "5. Add an object each round, or let a child do the hiding in turn.",
  benefices: "Trains visual memory and attention. Naming the objects builds vocabulary.",
  variations: "Add an object instead of taking one away, Swap two objects round, Play with pictures, Describe the missing object without naming it",
  conseils_securite: "",
};

export const ACT092: TraductionActivite = {
  titre: "Things that go together",
  materiel_texte: "basket, spoon, bowl, toothbrush, beaker, sock, shoe, pencil, notebook",
  deroule:
    "1. Mix everyday objects that go in pairs in the basket: spoon and bowl, toothbrush and beaker, sock and shoe, pencil and notebook.\n" +
    "2. Take out an object, name it and ask: ‘What does it go with?’\n" +
    "3. Let the child look for its partner and put the two side by side, miming how they are used if needed: we eat from the bowl with the spoon.\n" +
    "4. Once all the pairs are made, mix them up and let the child start again on their own.",
  benefices: "Matching objects by what they are used for is an early form of reasoning. Everyday words and actions settle in through play.",
  variations: "Match each animal to its baby with pictures, Find the lid for each box, Slip in an odd one out to spot, Match each object to its room in the house",
  conseils_securite: "",
};

export const ACT093: TraductionActivite = {
  titre: "Circles, squares and triangles",
  materiel_texte: "shapes cut out of card, fabric bag",
  deroule:
    "1. In advance, cut circles, squares and triangles out of coloured card.\n" +
    "2. Present each shape, naming it and tracing round its edge with a finger: the circle rolls, the square has four corners.\n" +
    "3. Mix the shapes up and ask the children to find all the circles, then all the triangles.\n" +
    "4. Look around the room for objects of the same shape: a round plate, a square window.\n" +
    "5. Suggest older children pick a shape out of the bag and recognise it by touch.",
  benefices: "Introduces recognising shapes and their names. Linking shapes to everyday objects makes the idea stick.",
  variations: "Make a house or a person with the shapes, Sort by shape and colour at once, Draw the shapes in chalk on the ground and jump into them, Play shape lotto",
  conseils_securite: "",
};

export const ACT094: TraductionActivite = {
  titre: "Garden treasure hunt",
  materiel_texte: "baskets, picture cards of the treasures, ink pad",
  deroule:
    "1. Prepare a card for each child with three to five pictures of treasures: a leaf, a stone, a pine cone, a feather, a flower.\n" +
    "2. Give everyone a basket and mark out the search area, in the garden or indoors if it rains.\n" +
    "3. Let them search, helping the youngest by describing what they can see.\n" +
    "4. Stamp each picture on the card once it has been found.\n" +
    "5. Bring the finds together, compare them and name them before giving them back to the garden.",
  benefices: "Sharpens observation and the vocabulary of nature. Searching from a picture list is a first step in reading instructions.",
  variations: "Colour hunt: find something red, Hunt for soft or prickly textures, Hide objects in the house on rainy days, Take photos of the finds",
  conseils_securite: "Mark out the area and keep every child in sight. No berries, mushrooms or small stones in mouths, and wash hands when you come back.",
};

export const ACT095: TraductionActivite = {
  titre: "Magnifying glass minibeasts",
  materiel_texte: "magnifying glasses, bug viewer, small trowel, picture book of minibeasts",
  deroule:
    "1. With the children, lift a stone, a log or a pile of dead leaves in the garden.\n" +
    "2. Look at what is hiding underneath: woodlice, ants, earthworms, snails.\n" +
    "3. Gently put a minibeast into the bug viewer with the trowel to look at it close up.\n" +
    "4. Count its legs, watch how it moves and find its name in the picture book.\n" +
    "5. Put the minibeast back where it was found and lower the stone gently.",
  benefices: "Awakens scientific curiosity and respect for living things. Builds vocabulary for nature and animals' bodies.",
  variations: "Draw the minibeast you looked at, Follow a snail's trail, Set up a bug hotel, Watch the ants around a breadcrumb",
  conseils_securite: "Do not touch wasps, bees, processionary caterpillars or spiders: the grown-up handles the minibeasts. Wash hands after the activity and wear a sun hat in the sunshine.",
};

export const ACT096: TraductionActivite = {
  titre: "Watering the house plants",
  materiel_texte: "small watering can, potted plants, sponge",
  deroule:
    "1. Fill the small watering can a third full and show how to hold it with both hands, one on the handle, the other under the spout.\n" +
    "2. Go with the child to feel the soil of the plants: dry means it is thirsty; damp means it needs nothing.\n" +
    "3. Let them pour gently at the base of each thirsty plant.\n" +
    "4. Mop up any spills together and put the watering can back in its place.",
  benefices: "Controlling the trickle of water takes real wrist control. Looking after a plant gives children responsibility and lets them watch living things grow.",
  variations: "Follow a picture watering chart, Water the vegetable patch or the window boxes outside, Spray the leaves, Compare a watered plant with a forgotten one",
  conseils_securite: "Only leave non-toxic plants within the children's reach, and check that no heavy pot can tip over. Wipe up spilt water, which makes the floor slippery.",
};

export const ACT097: TraductionActivite = {
  titre: "A bird feeder",
  materiel_texte: "empty yoghurt pots, solid vegetable fat, peanut-free seed mix, string, lolly sticks, mixing bowl, spoon",
  deroule:
    "1. Out of the children's reach, make a hole in the bottom of each yoghurt pot and thread through a string tied round a lolly stick.\n" +
    "2. Melt the vegetable fat over a low heat, away from the children, and let it cool until just warm.\n" +
    "3. Let the children mix the seeds and the warm fat with a spoon in the bowl.\n" +
    "4. Fill the pots with the mixture, press it down and leave it to set somewhere cool.\n" +
    "5. Hang the pots, open end down, from a branch you can see from the window, and watch for visitors over the following days.",
  benefices: "Introduces children to winter birds and how we can help them. Mixing and pressing work the hands, and watching from the window goes on for weeks.",
  variations: "Thread apple rings onto a string, Keep a record of the birds seen with stickers, Fill pine cones with fat and seeds, Put out a shallow dish of water for the birds",
  conseils_securite: "Only the grown-up melts and handles the hot fat, and the mixture is cooled before the children use it. Choose peanut-free seeds, wash hands afterwards, and only feed the birds in winter.",
};

export const ACT098: TraductionActivite = {
  titre: "Sounds of the outdoors",
  materiel_texte: "blanket, picture book of nature sounds",
  deroule:
    "1. Settle on a blanket in the garden, or in the living room with the garden door open, and ask for quiet.\n" +
    "2. Close your eyes with the children and listen for a long moment.\n" +
    "3. Ask each child what they heard: a bird, the wind in the trees, a car, a dog.\n" +
    "4. Copy each sound with your voice and find it in the picture book.\n" +
    "5. Do it again, putting a hand up for each new sound or counting the sounds on your fingers.",
  benefices: "Sharpens listening and attention, and teaches children to enjoy a calm moment. Naming outdoor sounds builds the vocabulary of nature.",
  variations: "Listen in the morning then the afternoon and compare, Record the sounds to listen to again, Listen to the rain from under a shelter, Make a nature sound for the others to guess",
  conseils_securite: "",
};

export const ACT099: TraductionActivite = {
  titre: "Garden colour palette",
  materiel_texte: "strips of card, clear sticky-back plastic, sticky tape, felt-tip pens, basket",
  deroule:
    "1. Prepare a strip of card for each child: draw a row of coloured circles in felt-tip pen, green, yellow, red and brown, then fix a strip of sticky-back plastic just below, sticky side up.\n" +
    "2. Go for a walk in the garden or around the neighbourhood and look for something natural in each colour.\n" +
    "3. Stick each find under the circle of its colour: a blade of grass, a petal, a leaf, a bit of bark.\n" +
    "4. Stop to look at and name the shades: light green, dark green, golden yellow.\n" +
    "5. Compare the palettes when you get back and put them up on the wall.",
  benefices: "Sharpens the eye for the colours of nature and their shades. Matching each find to a colour practises sorting.",
  variations: "Look only for different greens, Make a new palette every season, Make a group rainbow, Photograph each colour found",
  conseils_securite: "Only collect things that have fallen or are plentiful, never berries or mushrooms. Hold the children's hands on the pavement and wash hands when you get back.",
};

export const ACT100: TraductionActivite = {
  titre: "Morning weather",
  materiel_texte: "cardboard weather wheel, clothes peg, teddy bear, dolls' clothes",
  deroule:
    "1. Make a cardboard weather wheel with pictures: sun, clouds, rain, wind, snow.\n" +
    "2. Every morning, look at the sky through the window with the children, or step out onto the doorstep for a minute to feel the air.\n" +
    "3. Ask: is it warm or cold? is it windy? is the ground wet?\n" +
    "4. Let a child clip the peg onto the right picture.\n" +
    "5. Dress the teddy for the weather: woolly hat, raincoat or sun hat.",
  benefices: "Watching the weather every day helps children notice patterns and changes. Linking the weather to clothes prepares them to dress themselves for the season.",
  variations: "Keep a weather chart for the week, Measure the rain in a measuring jug, Look at the shapes of the clouds, Sing a rain or sunshine rhyme",
  conseils_securite: "Never look straight at the sun, even for a moment. Only go out onto the doorstep with the grown-up, and never on the street side.",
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
