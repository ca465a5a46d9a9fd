import { cn } from "./cn";

// Three isometric cubes, two below and one above, with the product's initial on the upper
// cube's right face. Decorative: hidden from assistive technology.

const S = 18; // edge
const W = S * Math.cos(Math.PI / 6);
const H = S / 2;

interface Faces {
  top: string;
  left: string;
  right: string;
  outline: string;
}

function cube(x: number, y: number) {
  const p = (pts: [number, number][]) => pts.map(([a, b]) => `${a.toFixed(2)},${b.toFixed(2)}`).join(" ");
  return {
    top: p([[x, y], [x + W, y - H], [x, y - 2 * H], [x - W, y - H]]),
    left: p([[x, y], [x - W, y - H], [x - W, y - H + S], [x, y + S]]),
    right: p([[x, y], [x + W, y - H], [x + W, y - H + S], [x, y + S]]),
  };
}

function Cube({ x, y, faces }: { x: number; y: number; faces: Faces }) {
  const c = cube(x, y);
  const line = { stroke: faces.outline, strokeWidth: 0.8, strokeLinejoin: "round" as const };
  return (
    <g>
      <polygon points={c.left} fill={faces.left} {...line} />
      <polygon points={c.right} fill={faces.right} {...line} />
      <polygon points={c.top} fill={faces.top} {...line} />
    </g>
  );
}

const SEA = { left: "#A8D2C8", right: "#96C2B5", top: "#A8D1C7", outline: "#CB9B84" };
const MINT = { left: "#C7E2D3", right: "#A5CFBB", top: "#C9E1D3", outline: "#90B7A5" };
const PEACH = { left: "#F1B4A2", right: "#F0D1B4", top: "#F9D5C7", outline: "#CB9B84" };

export function BrandMark({ size = 32, className }: { size?: number; className?: string }) {
  const upper = { x: 32, y: 40 - S };
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 64 64"
      aria-hidden="true"
      focusable="false"
      className={cn("shrink-0", className)}
    >
      <Cube x={32 - W} y={40} faces={SEA} />
      <Cube x={32 + W} y={40} faces={MINT} />
      <Cube x={upper.x} y={upper.y} faces={PEACH} />
      <g transform={`matrix(${(W / S).toFixed(4)} -0.5 0 1 ${upper.x} ${upper.y})`}>
        <rect x={3.5} y={3.5} width={11} height={11} rx={2.5} fill="none" stroke="#B88F6F" strokeWidth={0.7} />
        <text
          x={9}
          y={12.6}
          textAnchor="middle"
          fontSize={9.5}
          fontWeight={700}
          fontFamily="Nunito Sans, system-ui, sans-serif"
          fill="#B88F6F"
        >
          G
        </text>
      </g>
    </svg>
  );
}
