import { render } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { BrandMark } from "../ui/BrandMark";
import { LoadingScreen } from "./LoadingScreen";

// The page's first frame (index.html, drawn before the script runs) and the loading screen
// that replaces it must match, or the mark would jump when the script takes over.
const page = readFileSync(join(import.meta.dirname, "../../index.html"), "utf8");
const firstFrame = () => {
  const doc = new DOMParser().parseFromString(page, "text/html");
  return doc.getElementById("root")!.firstElementChild as HTMLElement;
};

describe("the page's first frame", () => {
  it("draws the brand mark exactly as the loading screen does", () => {
    const mark = renderToStaticMarkup(<BrandMark size={88} />).replace(' class="shrink-0"', "");
    expect(firstFrame().querySelector("svg")!.outerHTML).toBe(mark);
  });

  it("lays out the mark and the progress row in the loading screen's places", () => {
    const frame = firstFrame();
    const { container } = render(<LoadingScreen />);
    const screen = container.firstElementChild as HTMLElement;
    // The loading screen's utility classes, written out as the first frame's inline styles.
    expect(screen.className.split(" ")).toEqual(
      expect.arrayContaining(["flex", "min-h-screen", "flex-col", "items-center", "justify-center", "gap-4"]),
    );
    expect(frame.style.display).toBe("flex");
    expect(frame.style.minHeight).toBe("100vh");
    expect(frame.style.flexDirection).toBe("column");
    expect(frame.style.alignItems).toBe("center");
    expect(frame.style.justifyContent).toBe("center");
    expect(frame.style.gap).toBe("1rem");
    expect([...frame.children].map((c) => c.tagName.toLowerCase())).toEqual(["svg", "div"]);
    expect((frame.children[1] as HTMLElement).style.height).toBe("1.5rem");
    expect([...screen.children].map((c) => c.tagName.toLowerCase())).toEqual(["svg", "div"]);
    expect(screen.children[1]!.className.split(" ")).toContain("h-6");
  });
});
