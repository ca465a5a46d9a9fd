import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { expect, it, vi } from "vitest";
import { TimeField } from "./TimeField";

function Champ({ initial = "", onValue }: { initial?: string; onValue?: (v: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <TimeField
        label="arrivée"
        value={value}
        onChange={(v) => {
          setValue(v);
          onValue?.(v);
        }}
      />
      <output data-testid="stored">{value}</output>
    </>
  );
}

const champ = () => screen.getByLabelText("arrivée") as HTMLInputElement;
const stored = () => screen.getByTestId("stored").textContent;

it("hands the form each time as it is typed, and writes it in full once left", () => {
  render(<Champ />);
  fireEvent.change(champ(), { target: { value: "9h3" } });
  expect(stored()).toBe("9h3");
  fireEvent.change(champ(), { target: { value: "9h30" } });
  expect(stored()).toBe("09:30");
  expect(champ().value).toBe("9h30");
  fireEvent.blur(champ());
  expect(champ().value).toBe("09:30");
  expect(screen.queryByRole("alert")).toBeNull();
});

it("says so under the field when the text left is no time, and keeps the text", () => {
  render(<Champ initial="08:15" />);
  fireEvent.change(champ(), { target: { value: "25h" } });
  expect(screen.queryByText(/heure non reconnue/)).toBeNull();
  fireEvent.blur(champ());
  expect(screen.getByText(/heure non reconnue/)).toBeDefined();
  expect(champ().getAttribute("aria-invalid")).toBe("true");
  expect([champ().value, stored()]).toEqual(["25h", "25h"]);
  fireEvent.change(champ(), { target: { value: "" } });
  expect(stored()).toBe("");
  expect(screen.queryByText(/heure non reconnue/)).toBeNull();
});

it("steps by five minutes with the arrows and by an hour with the page keys", () => {
  const onValue = vi.fn();
  render(<Champ initial="09:30" onValue={onValue} />);
  fireEvent.keyDown(champ(), { key: "ArrowUp" });
  fireEvent.keyDown(champ(), { key: "ArrowUp" });
  fireEvent.keyDown(champ(), { key: "PageDown" });
  expect(stored()).toBe("08:40");
  expect(champ().value).toBe("08:40");
  expect(onValue).toHaveBeenCalledTimes(3);
});

it("shows a value set from outside", () => {
  const { rerender } = render(<TimeField label="arrivée" value="" onChange={() => {}} />);
  expect(champ().value).toBe("");
  rerender(<TimeField label="arrivée" value="18:30" onChange={() => {}} />);
  expect(champ().value).toBe("18:30");
});

it("gives a date field the same reading: typed without separators, stored whole, written in the language's form", async () => {
  const { DateField } = await import("./DateField");
  function Jour() {
    const [value, setValue] = useState("");
    return (
      <>
        <DateField label="naissance" value={value} onChange={setValue} />
        <output data-testid="stored">{value}</output>
      </>
    );
  }
  render(<Jour />);
  const naissance = screen.getByLabelText("naissance") as HTMLInputElement;
  fireEvent.change(naissance, { target: { value: "10052024" } });
  expect(stored()).toBe("2024-05-10");
  fireEvent.blur(naissance);
  expect(naissance.value).toBe("10/05/2024");
  fireEvent.change(naissance, { target: { value: "31/02/2024" } });
  fireEvent.blur(naissance);
  expect(screen.getByText(/date non reconnue/)).toBeDefined();
});

it("writes back what the form kept when it refuses an emptied field", () => {
  render(<TimeField label="arrivée" value="08:15" onChange={() => {}} />);
  fireEvent.change(champ(), { target: { value: "" } });
  fireEvent.blur(champ());
  expect(champ().value).toBe("08:15");
});
