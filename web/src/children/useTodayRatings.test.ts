import { act, renderHook, waitFor } from "@testing-library/react";
import { expect, it } from "vitest";
import { withTestHost } from "../test/withTestHost";
import { useTodayRatings } from "./useTodayRatings";

const host = withTestHost({ openDb: true });

it("keeps its ratings when a day without any reads none again, so the rows are not drawn again for nothing", async () => {
  const lectures = () => host.readsFrom("ratings");
  const { result } = renderHook(() => useTodayRatings("2026-12-18"));
  const premieres = result.current.ratingsByPlageEnfant;
  await waitFor(() => expect(lectures()).toBe(1));
  await act(() => result.current.reload());
  expect(lectures()).toBe(2);
  expect(result.current.ratingsByPlageEnfant).toBe(premieres);
  expect(premieres.size).toBe(0);
});
